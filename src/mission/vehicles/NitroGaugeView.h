#pragma once
// NitroGaugeView: the nitro gauge on screen: its needle turns from angleMeterMin (empty) to
// angleMeterMax (full), and while the nitro burns the gauge shakes and shows its flames.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class NitroGaugeView : public engine::Component {
public:
    static constexpr float SHAKE_DURATION = 10.0f;
    static constexpr float SHAKE_STRENGTH = 8.0f;

    float angleMeterMin = 90.0f;
    float angleMeterMax = -90.0f;
    engine::Ref<engine::GameObject> meter;
    engine::Ref<engine::GameObject> widget;
    engine::Ref<engine::GameObject> boostEffect;

    void SetLevel(float level);
    void ActivateBoost();
    void DeactivateBoost();

    bool boosting() const { return tween.IsActive(); }

    engine::Tween tween;
};

}  // namespace kelvaro
