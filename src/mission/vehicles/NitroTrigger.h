#pragma once
// NitroTrigger: on the police car's body; tells of every nitro pick-up whose collider the car
// touches. The scene hands the pick-ups to the car's nitro controllers (`nitroDriveControllers`);
// code may listen to `onNitroTriggered` too.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"

namespace kelvaro {

class Nitro;
class NitroDriveController;

class NitroTrigger : public engine::Component {
public:
    engine::Signal<Nitro*> onNitroTriggered;
    std::vector<engine::Ref<NitroDriveController>> nitroDriveControllers;

    void OnTriggerEnter2D(engine::GameObject* other) override;
};

}  // namespace kelvaro
