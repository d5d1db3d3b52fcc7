#pragma once
// The framework's own events. A context dispatches Start once, when it is launched, after its
// bindings are in place.

#include <cstdint>

#include "platform/base/EnumNames.h"
#include "platform/framework/EventPayload.h"

namespace engine {

enum class ContextEvent : std::int32_t { Start = 0 };
ENGINE_ENUM_NAMES(ContextEvent, {ContextEvent::Start, "Start"})

}  // namespace engine

ENGINE_EVENT(engine::ContextEvent::Start, void)
