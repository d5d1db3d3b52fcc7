/*
 * Shows or hides either button group through one shared routine, which logs the field's name when
 * its reference is unset.
 */
#include "station/house/HouseButtonsUIView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/widgets/FadeableCanvasGroup.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HouseButtonsUIView"};

}  // namespace

void HouseButtonsUIView::SetVisible(const engine::Ref<FadeableCanvasGroup>& group, const char* field,
                                    bool isVisible) {
    FadeableCanvasGroup* fadeable = group.Get();
    if (!fadeable) {
        LOG("SetVisible").Error("\"{0}\" has no {1}", gameObject()->name(), field);
        return;
    }
    if (isVisible) {
        // Activated before the fade, since an earlier hide may have left the group inactive.
        fadeable->gameObject()->SetActive(true);
        fadeable->FadeIn(nullptr);
        return;
    }
    // The fade ends later, so the callback holds its own reference and checks it again in case the
    // group is gone by then.
    engine::Ref<FadeableCanvasGroup> target = group;
    fadeable->FadeOut([target] {
        if (FadeableCanvasGroup* g = target.Get()) g->gameObject()->SetActive(false);
    });
}

ENGINE_REGISTER_COMPONENT(HouseButtonsUIView, [](auto& type) {
    type.Field("homeButton", &HouseButtonsUIView::homeButton).Field("zoomOutButton", &HouseButtonsUIView::zoomOutButton);
});

}  // namespace kelvaro
