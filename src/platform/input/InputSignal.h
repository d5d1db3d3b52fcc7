#pragma once
// InputSignal: a process-wide notification of the input system. It is an ordinary Signal that can
// also be called for itself, so `BackKey::onPressed.Subscribe(...)` and the accessor form used
// elsewhere in the engine, `BackKey::onPressed().Subscribe(...)`, both reach the same handlers.

#include "platform/object/Signal.h"

namespace engine {

template <class... Args>
class InputSignal : public Signal<Args...> {
public:
    Signal<Args...>& operator()() { return *this; }
};

}  // namespace engine
