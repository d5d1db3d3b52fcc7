/*
 * Registers the room component with its id as a scene field.
 */
#include "station/rooms/RoomId.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(RoomId, [](auto& type) { type.Field("id", &RoomId::id); });

}  // namespace kelvaro
