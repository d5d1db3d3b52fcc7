/*
 * Slides the page between its resting place and a point one screen width to the right. Setup must
 * run before the first Show, since it records the resting place from which both slides are worked
 * out.
 */
#include "ui/teampage/TeamPageView.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/panels/PanelSlide.h"

namespace kelvaro {

void TeamPageView::Setup() {
    gameObject()->SetActive(false);
    targetPos = transform()->localPosition();
}

// Show and Hide leave each other's slides running, as the page has no state to keep apart.
void TeamPageView::Show() {
    onShow.Raise();
    gameObject()->SetActive(true);
    engine::Transform* t = transform();
    t->SetLocalPosition({targetPos.x + PanelSlide::ScreenWidthOf(gameObject()), targetPos.y, targetPos.z});
    engine::TweenLocalPositionX(t, targetPos.x, SLIDE_DURATION);
}

void TeamPageView::Hide() {
    // The completion checks this Ref, as the object may be gone when the slide ends.
    engine::Ref<engine::GameObject> object(gameObject());
    engine::TweenLocalPositionX(transform(), targetPos.x + PanelSlide::ScreenWidthOf(gameObject()), SLIDE_DURATION)
        .WhenComplete([object] {
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
        });
    // Raised when the slide starts, not when it ends, so listeners act while the page is still
    // moving out.
    onClose.Raise();
}

ENGINE_REGISTER_COMPONENT(TeamPageView, [](auto& type) {
    type.Method("Show", &TeamPageView::Show).Method("Hide", &TeamPageView::Hide);
});

}  // namespace kelvaro
