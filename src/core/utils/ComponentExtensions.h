#pragma once
// A delayed call on a component, as a timed sequence: it is dropped when the component's object is
// switched off or destroyed before the wait ends.

#include <functional>

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace kelvaro::ComponentExtensions {

// delay > 0: calls `callback` after `delay` seconds of game time; otherwise calls it at once,
// before returning.
void ExecuteDelayed(engine::Component* component, float delay, std::function<void()> callback);

// The timed sequence behind ExecuteDelayed: wait `delay` seconds, call `callback`.
engine::Routine RunExecuteDelayed(float delay, std::function<void()> callback);

}  // namespace kelvaro::ComponentExtensions
