/*
 * Bobs the object up and down without end around its placed height, using one yoyo tween started
 * at a random point.
 */
#include "decorations/WaveMover.h"

#include "platform/base/Random.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

void WaveMover::Start() {
    engine::Transform* t = transform();
    engine::Vector3 position = t->localPosition();
    // Half the swing goes below the placed height: at y 5 with amplitudeY 2, it moves between 4
    // and 6.
    position.y -= amplitudeY * 0.5f;
    t->SetLocalPosition(position);
    _wave = engine::TweenLocalPositionY(t, position.y + amplitudeY, duration)
                .WithEase(engine::Ease::InOutQuad)
                .WithLoops(engine::ENDLESS_LOOPS, engine::LoopMode::Yoyo);
    // Waves side by side must not move in step.
    _wave.Seek(engine::Random::Range(0.0f, 1.0f));
}

ENGINE_REGISTER_COMPONENT(WaveMover, [](auto& type) {
    type.Field("amplitudeY", &WaveMover::amplitudeY).Field("duration", &WaveMover::duration);
});

}  // namespace kelvaro
