#pragma once
// The key of the one-shot binding that runs the four binding commands. A type of its own, so
// INIT and EventId::INIT_USER are different keys although both are 0.

#include <cstdint>

#include "platform/base/EnumNames.h"
#include "platform/framework/EventPayload.h"

namespace kelvaro {

enum class GameContextEvent : std::int32_t { INIT = 0 };
ENGINE_ENUM_NAMES(GameContextEvent, {GameContextEvent::INIT, "INIT"})

}  // namespace kelvaro

ENGINE_EVENT(kelvaro::GameContextEvent::INIT, void)
