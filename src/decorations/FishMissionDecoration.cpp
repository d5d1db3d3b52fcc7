/*
 * Start shifts the fish back and down by half its distances, then builds one endless sequence: up,
 * down, rest, return to the start.
 */
#include "decorations/FishMissionDecoration.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

void FishMissionDecoration::Start() {
    engine::Transform* t = transform();
    engine::Vector3 start = t->localPosition();
    // With the default distances a fish placed at (0, 0) starts at (-1, -0.5), so the top of the
    // leap is at the placed x, half of `yDistance` above the placed y.
    start.x -= xDistance * 0.5f;
    start.y -= yDistance * 0.5f;
    t->SetLocalPosition(start);
    const float half = movementDuration * 0.5f;
    _motion = engine::Sequence::Create(gameObject())
                  .Then(engine::TweenLocalPositionY(t, start.y + yDistance, half).WithEase(engine::Ease::OutCubic))
                  .Alongside(engine::TweenLocalPositionX(t, start.x + xDistance * 0.5f, half))
                  .Then(engine::TweenLocalPositionY(t, start.y - yDistance, half).WithEase(engine::Ease::InCubic))
                  .Alongside(engine::TweenLocalPositionX(t, start.x + xDistance, half))
                  .Wait(idleDuration)
                  .ThenCall([t, start] { t->SetLocalPosition(start); })
                  .WithLoops(engine::ENDLESS_LOOPS);
}

ENGINE_REGISTER_COMPONENT(FishMissionDecoration, [](auto& type) {
    type.Field("xDistance", &FishMissionDecoration::xDistance)
        .Field("yDistance", &FishMissionDecoration::yDistance)
        .Field("movementDuration", &FishMissionDecoration::movementDuration)
        .Field("idleDuration", &FishMissionDecoration::idleDuration);
});

}  // namespace kelvaro
