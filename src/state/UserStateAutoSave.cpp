/*
 * Keeps two subscriptions, one to pausing and one to quitting, in a function-local static; both
 * send SAVE_USER_STATE through a weakly held dispatcher. Attach drops an earlier pair before it
 * subscribes, and Detach clears the stored ids after unsubscribing, so either may be called
 * repeatedly.
 */
#include "state/UserStateAutoSave.h"

#include <optional>

#include "core/events/EventId.h"
#include "platform/app/Application.h"
#include "platform/framework/Dispatcher.h"
#include "platform/object/World.h"

namespace kelvaro {

namespace {

struct Hook {
    std::optional<engine::SubscriptionId> pause;
    std::optional<engine::SubscriptionId> quitting;
};

Hook& CurrentHook() {
    static Hook hook;
    return hook;
}

void Save(const std::weak_ptr<engine::Dispatcher>& dispatcher) {
    if (const auto d = dispatcher.lock()) d->Dispatch<EventId::SAVE_USER_STATE>();
}

}  // namespace

void UserStateAutoSave::Attach(std::weak_ptr<engine::Dispatcher> dispatcher) {
    // A static initialiser runs once per process, so repeated attaching registers the world's
    // reset handler a single time, while the subscriptions below are made anew.
    static const bool resetHooked = [] {
        engine::World::Get().AddResetHandler([] { Detach(); });
        return true;
    }();
    (void)resetHooked;
    Detach();
    Hook& hook = CurrentHook();
    hook.pause = engine::Application::onPause().Subscribe([dispatcher](bool paused) {
        if (paused) Save(dispatcher);
    });
    hook.quitting = engine::Application::onQuitting().Subscribe([dispatcher] { Save(dispatcher); });
}

void UserStateAutoSave::Detach() {
    Hook& hook = CurrentHook();
    if (hook.pause) engine::Application::onPause().Unsubscribe(*hook.pause);
    if (hook.quitting) engine::Application::onQuitting().Unsubscribe(*hook.quitting);
    hook = Hook{};
}

bool UserStateAutoSave::attached() { return CurrentHook().pause.has_value(); }

}  // namespace kelvaro
