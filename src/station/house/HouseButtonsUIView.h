#pragma once
// The station's button overlay: the home button shows while the camera frames the whole station,
// the zoom-out button while it frames a room; each fades in and out over its group's own time.

#include "platform/framework/View.h"
#include "platform/object/Ref.h"

namespace kelvaro {

class FadeableCanvasGroup;

class HouseButtonsUIView : public engine::View {
public:
    engine::Ref<FadeableCanvasGroup> homeButton;
    engine::Ref<FadeableCanvasGroup> zoomOutButton;

    void SetHomeButtonVisible(bool isVisible) { SetVisible(homeButton, "homeButton", isVisible); }
    void SetZoomOutButtonVisible(bool isVisible) { SetVisible(zoomOutButton, "zoomOutButton", isVisible); }

private:
    // A hidden group ends inactive, so that it takes no touches.
    void SetVisible(const engine::Ref<FadeableCanvasGroup>& group, const char* field, bool isVisible);
};

}  // namespace kelvaro
