/*
 * Start lowers the periscope by `yOffset`, so that the placed position is the top of its rise, and
 * then builds one endless sequence of rising, waiting and sinking.
 */
#include "decorations/PeriscopeMissionDecoration.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

void PeriscopeMissionDecoration::Start() {
    engine::Transform* t = transform();
    engine::Vector3 lowered = t->localPosition();
    lowered.y -= yOffset;
    t->SetLocalPosition(lowered);
    _motion = engine::Sequence::Create(gameObject())
                  .Then(engine::TweenLocalPositionY(t, lowered.y + yOffset, movementDuration)
                            .WithEase(engine::Ease::InOutQuad))
                  .Wait(idleDuration)
                  .Then(engine::TweenLocalPositionY(t, lowered.y - yOffset, movementDuration)
                            .WithEase(engine::Ease::InOutQuad))
                  .ThenCall([t, lowered] { t->SetLocalPosition(lowered); })
                  .WithLoops(engine::ENDLESS_LOOPS);
}

ENGINE_REGISTER_COMPONENT(PeriscopeMissionDecoration, [](auto& type) {
    type.Field("yOffset", &PeriscopeMissionDecoration::yOffset)
        .Field("movementDuration", &PeriscopeMissionDecoration::movementDuration)
        .Field("idleDuration", &PeriscopeMissionDecoration::idleDuration);
});

}  // namespace kelvaro
