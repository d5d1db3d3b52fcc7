#pragma once
// LightDecoration: a lamp that starts on or off at random and that a touch switches, with the
// sound of the new state.

#include "audio/AudioId.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class LightDecoration : public engine::Component {
public:
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;
    AudioId audioIdSwitchOn = AudioId::LightOn;
    AudioId audioIdSwitchOff = AudioId::LightOff;

    void Awake() override;
    void SetState(bool isOn, bool forced = false);
    // Bound to a touch.
    void OnTouch();

    bool isOn() const { return _isOn; }

private:
    bool _isOn = false;
};

}  // namespace kelvaro
