#pragma once
// Delayed calls: a callback run once after a delay, or repeatedly, on behalf of a component.
//
// They follow the routines' rules: game time, checked in the Routines phase, at least one frame
// away (a delay of zero or less means the next frame), and dropped silently when the owner is
// destroyed or its object stops being active in the hierarchy. A callback that throws is
// logged and its call is cancelled.
//
// A repeating call keeps to a fixed grid counted from its first call (first, first + interval,
// first + 2 * interval, ...), so frame lengths do not make it drift. It runs at most once per
// frame: calls that a long frame has missed are skipped, not made up in a burst. An interval of
// zero or less, or one that is not finite, repeats every frame.

#include <functional>

#include "platform/time/Routine.h"

namespace engine {

class Component;

class DelayedCallHandle {
public:
    DelayedCallHandle() = default;

    // True until a one-shot call has been made, or until a repeating call is cancelled or dropped.
    bool IsPending() const { return _routine.IsRunning(); }
    bool IsEmpty() const { return _routine.IsEmpty(); }

private:
    friend DelayedCallHandle InvokeDelayed(Component*, float, std::function<void()>);
    friend DelayedCallHandle InvokeRepeating(Component*, float, float, std::function<void()>);
    friend void Cancel(DelayedCallHandle&);
    explicit DelayedCallHandle(RoutineHandle routine) : _routine(routine) {}

    RoutineHandle _routine;
};

DelayedCallHandle InvokeDelayed(Component* owner, float delay, std::function<void()> callback);
DelayedCallHandle InvokeRepeating(Component* owner, float firstDelay, float interval, std::function<void()> callback);
// Cancels the call (safe on one that was already made or dropped, also from its own callback)
// and empties the handle.
void Cancel(DelayedCallHandle& handle);
// Cancels every delayed call of `owner`; its routines go on.
void CancelAll(Component* owner);

}  // namespace engine
