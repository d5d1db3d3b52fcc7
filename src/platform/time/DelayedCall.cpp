/*
 * Runs delayed and repeating callbacks as coroutines started on behalf of an owner. Each Invoke
 * function rejects an empty callback with a warning and an empty handle, otherwise starts a
 * routine and wraps it in a handle. The routines are started under the DelayedCall kind, which is
 * how CancelAll picks them out.
 */
#include "platform/time/DelayedCall.h"

#include <cmath>
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// The callback is taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after the first wait.
Routine RunDelayed(float delay, std::function<void()> callback) {
    co_await WaitForSeconds(delay);
    callback();
}

Routine RunRepeating(float firstDelay, float interval, std::function<void()> callback) {
    co_await WaitForSeconds(firstDelay);
    // Written as a negation so that NaN, which fails every comparison, also repeats each frame.
    if (!(interval > 0.0f) || !std::isfinite(interval)) {
        for (;;) {
            callback();
            co_await NextFrame();
        }
    }
    // Double keeps the grid exact over long runs; the frame clock it is compared with is a float.
    const double first = Time::time();
    const double step = interval;
    for (std::uint64_t calls = 1;; ++calls) {
        callback();
        const double now = Time::time();
        double next = first + static_cast<double>(calls) * step;
        if (next <= now) {
            // Jumps to the first grid point after now. With first 10 and step 2, the call due at
            // 12 may run at 15.5: next is 14, already past, so floor(5.5 / 2) + 1 = 3 gives 16.
            calls = static_cast<std::uint64_t>(std::floor((now - first) / step)) + 1;
            next = first + static_cast<double>(calls) * step;
        }
        co_await detail::WaitForGameTime(static_cast<float>(next));
    }
}

bool CheckCallback(Component* owner, const std::function<void()>& callback, const char* function) {
    if (callback) return true;
    Log::Warning("[DelayedCall] {0} on '{1}' was given no callback", function,
                 owner && owner->gameObject() ? owner->gameObject()->Path() : std::string("(no owner)"));
    return false;
}

}  // namespace

DelayedCallHandle InvokeDelayed(Component* owner, float delay, std::function<void()> callback) {
    if (!CheckCallback(owner, callback, "InvokeDelayed")) return {};
    return DelayedCallHandle(
        detail::StartOwned(owner, RunDelayed(delay, std::move(callback)), detail::RoutineKind::DelayedCall));
}

DelayedCallHandle InvokeRepeating(Component* owner, float firstDelay, float interval, std::function<void()> callback) {
    if (!CheckCallback(owner, callback, "InvokeRepeating")) return {};
    return DelayedCallHandle(detail::StartOwned(owner, RunRepeating(firstDelay, interval, std::move(callback)),
                                                detail::RoutineKind::DelayedCall));
}

void Cancel(DelayedCallHandle& handle) {
    StopRoutine(handle._routine);
    handle = {};
}

void CancelAll(Component* owner) { detail::StopAllOwned(owner, detail::RoutineKind::DelayedCall); }

}  // namespace engine
