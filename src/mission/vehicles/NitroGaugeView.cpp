/*
 * Turns the charge into a needle angle and runs the shake and the flames of a boost. The shake
 * tween is shared by both boost calls, and each completes it before going on, so they may be
 * repeated in any order. Objects that are not set are skipped.
 */
#include "mission/vehicles/NitroGaugeView.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(NitroGaugeView, [](auto& type) {
    type.Field("angleMeterMin", &NitroGaugeView::angleMeterMin)
        .Field("angleMeterMax", &NitroGaugeView::angleMeterMax)
        .Field("meter", &NitroGaugeView::meter)
        .Field("widget", &NitroGaugeView::widget)
        .Field("boostEffect", &NitroGaugeView::boostEffect)
        .Method("SetLevel", &NitroGaugeView::SetLevel)
        .Method("ActivateBoost", &NitroGaugeView::ActivateBoost)
        .Method("DeactivateBoost", &NitroGaugeView::DeactivateBoost);
});

void NitroGaugeView::SetLevel(float level) {
    if (engine::GameObject* needle = meter.Get()) {
        // Linear between the two angles: with 90 and -90, a level of 0.25 gives 90 - 180 * 0.25 =
        // 45. The level is not clamped here, so callers keep it within 0 to 1.
        needle->transform()->SetLocalRotation(angleMeterMin + (angleMeterMax - angleMeterMin) * level);
    }
}

void NitroGaugeView::ActivateBoost() {
    // Completing an earlier shake puts the widget back where it rests before the next one starts.
    tween.Kill(true);
    if (engine::GameObject* w = widget.Get()) {
        engine::ShakeSettings settings;
        settings.vibrato = 10;
        settings.randomness = 90.0f;
        settings.snapping = true;
        settings.fadeOut = true;
        tween = engine::ShakeLocalPosition(w->transform(), SHAKE_DURATION, SHAKE_STRENGTH, settings);
    }
    if (engine::GameObject* effect = boostEffect.Get()) effect->SetActive(true);
}

void NitroGaugeView::DeactivateBoost() {
    // Called on every frame while the car is held with an empty gauge; the handle is dropped so
    // that later calls find no shake to complete.
    tween.Kill(true);
    tween = {};
    if (engine::GameObject* effect = boostEffect.Get()) effect->SetActive(false);
}

}  // namespace kelvaro
