/*
 * Moves a banner vertically by tweening its local y, with Show dropping it in and Hide lifting it
 * out before switching it off. Both first kill running tweens, so that two never drive the same
 * position.
 */
#include "ui/crosspromo/Banner.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

void Banner::Show(bool alreadyActive) {
    gameObject()->SetActive(true);
    if (alreadyActive) return;
    engine::Transform* t = transform();
    engine::KillTweensOf(t);
    // The position at the call is the landing point: from y = 100 the banner jumps to 400, waits
    // 0.75 seconds and drops back to 100.
    const engine::Vector3 rest = t->localPosition();
    t->SetLocalPosition({rest.x, rest.y + DROP_HEIGHT, rest.z});
    engine::TweenLocalPositionY(t, rest.y, UI_TRANSITION_DURATION)
        .WithDelay(UI_TRANSITION_DURATION)
        .WithEase(engine::Ease::OutBack);
}

void Banner::Hide() {
    engine::Transform* t = transform();
    engine::KillTweensOf(t);
    engine::Ref<engine::GameObject> object(gameObject());
    engine::TweenLocalPositionY(t, t->localPosition().y + DROP_HEIGHT, UI_TRANSITION_DURATION)
        .WithEase(engine::Ease::OutBack)
        .WhenComplete([object] {
            // The object may be destroyed before the tween ends, hence the check.
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
        });
}

ENGINE_REGISTER_COMPONENT(Banner, [](auto& type) { type.Method("Hide", &Banner::Hide); });

}  // namespace kelvaro
