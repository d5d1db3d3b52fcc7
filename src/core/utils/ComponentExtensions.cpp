#include "core/utils/ComponentExtensions.h"

namespace kelvaro::ComponentExtensions {

void ExecuteDelayed(engine::Component* component, float delay, std::function<void()> callback) {
    if (delay > 0.0f) {
        engine::StartRoutine(component, RunExecuteDelayed(delay, std::move(callback)));
    } else if (callback) {
        callback();
    }
}

// The callback is taken by value so that the suspended routine owns it; a reference could dangle
// by the time the wait ends.
engine::Routine RunExecuteDelayed(float delay, std::function<void()> callback) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

}  // namespace kelvaro::ComponentExtensions
