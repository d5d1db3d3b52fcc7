#pragma once
// Toggle: an on/off control. A click flips `isOn`; `onGraphic` is shown while on and `offGraphic`
// while off (switched on and off as objects), and every change runs `onValueChanged` (the calls
// wired in the document) and raises `valueChanged` with the new value.

#include "platform/object/Signal.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

class GameObject;

class Toggle final : public Selectable {
public:
    Ref<GameObject> onGraphic;
    Ref<GameObject> offGraphic;
    SceneEvent onValueChanged;
    Signal<bool> valueChanged;

    bool isOn() const { return _isOn; }
    // Announces the change; setting the same value again does nothing.
    void SetIsOn(bool on);
    // Changes the value and its look without telling anyone (restoring saved state).
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("isOn", &Toggle::_isOn)
            .Field("onGraphic", &Toggle::onGraphic)
            .Field("offGraphic", &Toggle::offGraphic)
            .Field("onValueChanged", &Toggle::onValueChanged)
            .Method("SetIsOn", &Toggle::SetIsOn);
    }

protected:
    void Press() override { SetIsOn(!_isOn); }

private:
    void ApplyLook();
    bool _isOn = false;
};

}  // namespace engine
