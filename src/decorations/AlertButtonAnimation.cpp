/*
 * Runs two endless animations side by side: a shake of the button with a pause after each round,
 * and an image whose opacity swings up and down. The shake is started first and needs no image, so
 * a button without a usable alertImage still shakes.
 */
#include "decorations/AlertButtonAnimation.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/OpacityTarget.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"AlertButtonAnimation"};

}  // namespace

void AlertButtonAnimation::Start() {
    engine::ShakeSettings settings;
    settings.vibrato = 12;
    settings.randomness = 90.0f;
    settings.snapping = false;
    settings.fadeOut = true;
    _shake = engine::Sequence::Create(gameObject())
                 .Then(engine::ShakeLocalPosition(transform(), SHAKE_DURATION, SHAKE_STRENGTH, settings))
                 .Wait(SHAKE_PAUSE)
                 .WithLoops(engine::ENDLESS_LOOPS);
    // The cast gives null both for a missing image and for one without opacity, so one test covers
    // both.
    auto* glow = dynamic_cast<engine::OpacityTarget*>(alertImage.Get());
    if (!glow) {
        LOG("Start").Warning("{0} alertImage is missing or has no opacity", gameObject()->Path());
        return;
    }
    // The glow starts from the current opacity, so zero here sets the low end of the swing.
    glow->SetOpacity(0.0f);
    _glow = engine::TweenOpacity(glow, GLOW_ALPHA, GLOW_DURATION)
                .WithEase(engine::Ease::InOutCubic)
                .WithDelay(GLOW_DELAY)
                .WithLoops(engine::ENDLESS_LOOPS, engine::LoopMode::Yoyo);
}

// Neither animation ends by itself, so both are stopped here before their targets go.
void AlertButtonAnimation::OnDestroy() {
    _shake.Kill();
    _glow.Kill();
}

ENGINE_REGISTER_COMPONENT(AlertButtonAnimation, [](auto& type) {
    type.Field("alertImage", &AlertButtonAnimation::alertImage);
});

}  // namespace kelvaro
