/*
 * Unregisters a raycaster as it dies, because the router stores raw pointers.
 */
#include "platform/input/PointerRaycaster.h"

#include "platform/input/Input.h"

namespace engine {

PointerRaycaster::~PointerRaycaster() { Input::RemoveRaycaster(this); }

}  // namespace engine
