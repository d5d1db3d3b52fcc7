// Compiled by the build's compile tests, once per case: case 0 must compile, every other case
// must not, because its payload type does not match what its event declares.

#include <string>

#include "core/events/EventId.h"
#include "platform/framework/CommandBinder.h"
#include "platform/framework/Dispatcher.h"

namespace {

using kelvaro::EventId;

struct Listener {
    void OnIds(const kelvaro::UIScreenIds&) {}
    void OnText(const std::string&) {}
    void OnNumber(const int&) {}
    void OnPlain() {}
};

struct ReadsText : engine::CommandOf<std::string> {
    void Execute() override {}
};

}  // namespace

void Use(engine::Dispatcher& dispatcher, engine::CommandBinder& commands, Listener& listener) {
#if CASE == 0
    dispatcher.Dispatch<EventId::SAVE_USER_STATE>();
    dispatcher.Dispatch<EventId::CHANGE_LANGUAGE>(std::string("de"));
    dispatcher.Dispatch<EventId::UI_SCREENS_SHOW>(kelvaro::UIScreenIds{kelvaro::UIScreenId::Home});
    auto a = dispatcher.AddListener<EventId::UI_SCREENS_SHOW>(&listener, &Listener::OnIds);
    auto b = dispatcher.AddListener<EventId::ROOM_HIGHLIGHT>(&listener, &Listener::OnText);
    auto c = dispatcher.AddListener<EventId::ROOM_HIGHLIGHT>(&listener, &Listener::OnPlain);
    commands.Bind<EventId::CHANGE_LANGUAGE>().To<ReadsText>();
#elif CASE == 1
    dispatcher.Dispatch<EventId::CHANGE_LANGUAGE>(42);  // a number where a text is declared
#elif CASE == 2
    dispatcher.Dispatch<EventId::SAVE_USER_STATE>(std::string("x"));  // a payload where none is declared
#elif CASE == 3
    dispatcher.Dispatch<EventId::UI_SCREENS_SHOW>();  // no payload where one is declared
#elif CASE == 4
    auto a = dispatcher.AddListener<EventId::UI_SCREENS_SHOW>(&listener, &Listener::OnText);  // wrong type
#elif CASE == 5
    auto a = dispatcher.AddListener<EventId::SAVE_USER_STATE>(&listener, &Listener::OnNumber);  // none declared
#elif CASE == 6
    commands.Bind<EventId::UI_SCREENS_SHOW>().To<ReadsText>();  // the command reads another type
#endif
    (void)dispatcher;
    (void)commands;
    (void)listener;
}
