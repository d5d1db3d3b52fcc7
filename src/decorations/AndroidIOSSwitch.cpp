/*
 * Each frame switches off the `iOSOnly` objects that are on and switches on the `androidOnly` ones
 * that are off, passing over empty references and objects already in the wanted state.
 */
#include "decorations/AndroidIOSSwitch.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void AndroidIOSSwitch::Update() {
    for (const auto& object : iOSOnly) {
        if (object && object->activeSelf()) object->SetActive(false);
    }
    for (const auto& object : androidOnly) {
        if (object && !object->activeSelf()) object->SetActive(true);
    }
}

ENGINE_REGISTER_COMPONENT(AndroidIOSSwitch, [](auto& type) {
    type.Field("androidOnly", &AndroidIOSSwitch::androidOnly).Field("iOSOnly", &AndroidIOSSwitch::iOSOnly);
});

}  // namespace kelvaro
