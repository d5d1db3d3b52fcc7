/*
 * Keeps an on/off value and shows one of two objects to match. A changed value is stored and shown
 * first, then announced to the wired calls.
 */
#include "platform/ui/Toggle.h"

#include "platform/object/GameObject.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle, [](auto& type) {
    type.Base(TypeTag<Selectable>{});
    Toggle::DescribeFields(type);
});

void Toggle::Awake() {
    Selectable::Awake();
    ApplyLook();
}

void Toggle::ApplyLook() {
    if (GameObject* on = onGraphic.Get()) on->SetActive(_isOn);
    if (GameObject* off = offGraphic.Get()) off->SetActive(!_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ApplyLook();
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    // A wired call may destroy this toggle, so the reference is tested before the signal is
    // raised.
    const Ref<Toggle> self(this);
    onValueChanged.Invoke();
    if (self) valueChanged.Raise(on);
}

}  // namespace engine
