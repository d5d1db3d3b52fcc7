/*
 * Waits for the view's start signal, then passes it the keys of the configured rooms.
 */
#include "station/rooms/DynamicFloorsMediator.h"

#include <string>
#include <vector>

#include "config/Configuration.h"
#include "platform/framework/Injector.h"

namespace kelvaro {

void DynamicFloorsMediator::Inject(engine::Injector& in) { in.Get(configuration); }

void DynamicFloorsMediator::OnRegister() {
    if (DynamicFloorsView* v = view.Get()) subscriptions += v->onStart.Connect([this] { OnStart(); });
}

void DynamicFloorsMediator::OnStart() {
    DynamicFloorsView* v = view.Get();
    if (!v) return;
    std::vector<std::string> roomIds;
    // Only the keys count. With no rooms configured, just the start rooms and those in
    // preventHiding stay.
    for (const auto& room : configuration->hiddenObject.rooms) roomIds.push_back(room.first);
    v->Setup(roomIds);
}

}  // namespace kelvaro
