#pragma once
// The full-screen cover laid over everything while one main scene replaces another: the overlay
// fades in with a badge that pops up, and fades out after the badge has zoomed through the screen
// at the player.

#include "platform/framework/View.h"
#include "platform/object/Signal.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class SkeletonGraphic;
}  // namespace engine

namespace kelvaro {

class UITransitionView : public engine::View {
public:
    static constexpr float TRANSITION_DURATION = 0.5f;
    static constexpr float BADGE_HIDDEN_SCALE = 0.1f;
    // Far enough that the badge leaves past the edges of the widest screen.
    static constexpr float BADGE_LEAVING_SCALE = 8.0f;
    // The leaving badge stays solid while it grows past the screen's edges and vanishes only at
    // the end, as if it flew through the glass.
    static constexpr float BADGE_VANISH_DELAY = 0.4f;

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> badge;
    // Optional: the badge's figure with "in", "hold" and "out".
    engine::Ref<engine::SkeletonGraphic> spineAnimation;

    engine::Signal<> onShown;
    engine::Signal<> onHidden;

    void Start() override;
    void OnDestroy() override;

    // Each restarts from the opposite look, abandoning an animation that is running.
    void Show();
    void Hide();
    void SetHidden();
    void SetShown();

private:
    engine::Routine ShowSequence();
    engine::Routine HideSequence();
    void StopAnimations();
    void PlayBadgeAnimation(const char* name, bool loop, const char* queued);
    engine::CanvasGroup* badgeGroup() const;

    engine::Tween _badgeTween;
    engine::Tween _overlayTween;
};

}  // namespace kelvaro
