/*
 * Awake and OnTouch both set the lamp through SetState, which keeps the `on` and `off` art
 * opposite; only a touch makes a sound.
 */
#include "decorations/LightDecoration.h"

#include "core/utils/RandomUtils.h"
#include "decorations/DecorationSound.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

// Forced, because `_isOn` begins false: a random false would otherwise count as no change and
// leave the art unset.
void LightDecoration::Awake() { SetState(RandomUtils::TrueOrFalse(), true); }

void LightDecoration::SetState(bool isOn, bool forced) {
    if (isOn == _isOn && !forced) return;
    _isOn = isOn;
    if (on) on->SetActive(_isOn);
    if (off) off->SetActive(!_isOn);
}

void LightDecoration::OnTouch() {
    SetState(!_isOn);
    PlayDecorationSound(_isOn ? audioIdSwitchOn : audioIdSwitchOff);
}

ENGINE_REGISTER_COMPONENT(LightDecoration, [](auto& type) {
    type.Field("on", &LightDecoration::on)
        .Field("off", &LightDecoration::off)
        .Field("audioIdSwitchOn", &LightDecoration::audioIdSwitchOn)
        .Field("audioIdSwitchOff", &LightDecoration::audioIdSwitchOff)
        .Method("OnTouch", &LightDecoration::OnTouch);
});

}  // namespace kelvaro
