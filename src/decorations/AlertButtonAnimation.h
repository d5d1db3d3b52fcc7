#pragma once
// AlertButtonAnimation: the alarm button calls for attention: it shakes for a while, rests, and
// shakes again, while its glow (`alertImage`, an Image, a SpriteRenderer or any component with an
// opacity) pulses.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace kelvaro {

class AlertButtonAnimation : public engine::Component {
public:
    static constexpr float SHAKE_DURATION = 3.0f;
    static constexpr float SHAKE_STRENGTH = 15.0f;
    static constexpr float SHAKE_PAUSE = 2.0f;
    static constexpr float GLOW_ALPHA = 0.6f;
    static constexpr float GLOW_DURATION = 0.3f;
    static constexpr float GLOW_DELAY = 0.25f;

    engine::Ref<engine::Component> alertImage;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence _shake;
    engine::Tween _glow;
};

}  // namespace kelvaro
