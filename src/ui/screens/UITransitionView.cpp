/*
 * Runs the cover's two animations as routines that drive separate tweens for the badge and the
 * overlay. Show and Hide each stop what is running, snap to the starting look and start their
 * routine, which waits for the overlay, snaps to the final look and raises its signal last.
 * Missing parts are skipped without changing the timing, so the signal still comes.
 */
#include "ui/screens/UITransitionView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/CanvasGroup.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"UITransitionView"};

}  // namespace

void UITransitionView::Start() {
    View::Start();
    if (!content) LOG.Warning("\"{0}\" has no content", gameObject()->name());
    if (!canvasGroup) LOG.Warning("\"{0}\" has no canvasGroup", gameObject()->name());
    if (!badge) LOG.Warning("\"{0}\" has no badge", gameObject()->name());
}

void UITransitionView::OnDestroy() {
    StopAnimations();
    View::OnDestroy();
}

engine::CanvasGroup* UITransitionView::badgeGroup() const {
    return badge ? badge->GetComponent<engine::CanvasGroup>() : nullptr;
}

void UITransitionView::StopAnimations() {
    // The routine goes as well as the tweens, so an abandoned animation does not reach its signal:
    // a show cut short by a hide never raises onShown.
    engine::StopAllRoutines(this);
    _badgeTween.Kill();
    _overlayTween.Kill();
}

void UITransitionView::Show() {
    StopAnimations();
    SetHidden();
    engine::StartRoutine(this, ShowSequence());
}

void UITransitionView::Hide() {
    StopAnimations();
    SetShown();
    engine::StartRoutine(this, HideSequence());
}

void UITransitionView::SetHidden() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    if (content) content->SetActive(false);
    if (badge) badge->transform()->SetLocalScale({BADGE_HIDDEN_SCALE, BADGE_HIDDEN_SCALE, BADGE_HIDDEN_SCALE});
    if (engine::CanvasGroup* group = badgeGroup()) group->alpha = 0.0f;
}

void UITransitionView::SetShown() {
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    if (content) content->SetActive(true);
    if (badge) badge->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::CanvasGroup* group = badgeGroup()) group->alpha = 1.0f;
}

void UITransitionView::PlayBadgeAnimation(const char* name, bool loop, const char* queued) {
    if (!spineAnimation) return;
    engine::AnimationState* state = spineAnimation->animationState();
    if (!state) return;
    state->SetAnimation(0, name, loop);
    // Queued on the same track, so it follows the first animation and then loops; on a show "in"
    // plays once and "hold" goes on from there.
    if (queued) state->AddAnimation(0, queued, true, 0.0f);
}

engine::Routine UITransitionView::ShowSequence() {
    co_await engine::NextFrame();
    if (content) content->SetActive(true);
    PlayBadgeAnimation("in", false, "hold");
    if (badge) {
        auto seq = engine::Sequence::Create(this).Then(
            engine::TweenLocalScale(badge->transform(), 1.0f, TRANSITION_DURATION).WithEase(engine::Ease::OutBack));
        if (engine::CanvasGroup* group = badgeGroup()) {
            // Placed at 0, so the badge gains opacity while it grows, not after it.
            seq.At(0.0f, engine::TweenOpacity(group, 1.0f, TRANSITION_DURATION).WithEase(engine::Ease::Linear));
        }
        _badgeTween = seq;
    }
    if (canvasGroup) {
        _overlayTween = engine::TweenOpacity(canvasGroup.Get(), 1.0f, TRANSITION_DURATION).WithEase(engine::Ease::Linear);
        // Only the overlay is awaited; the badge's tween has the same length of 0.5 seconds.
        co_await engine::WaitForCompletion(_overlayTween);
    } else {
        co_await engine::WaitForSeconds(TRANSITION_DURATION);
    }
    // The final look is in place before the signal, whose listeners may go on to replace scenes.
    SetShown();
    onShown.Raise();
}

engine::Routine UITransitionView::HideSequence() {
    co_await engine::NextFrame();
    // The figure keeps its "hold": its "out" shrinks it to nothing, and here it flies at the player.
    if (badge) {
        auto seq = engine::Sequence::Create(this).Then(
            engine::TweenLocalScale(badge->transform(), BADGE_LEAVING_SCALE, TRANSITION_DURATION)
                .WithEase(engine::Ease::InBack));
        if (engine::CanvasGroup* group = badgeGroup()) {
            // Opacity starts to fall at 0.4 seconds and has 0.5 - 0.4 = 0.1 left, so it reaches
            // zero just as the growth ends. A delay as long as the duration would leave no time
            // for the fade.
            seq.At(BADGE_VANISH_DELAY, engine::TweenOpacity(group, 0.0f, TRANSITION_DURATION - BADGE_VANISH_DELAY)
                                           .WithEase(engine::Ease::InQuad));
        }
        _badgeTween = seq;
    }
    if (canvasGroup) {
        _overlayTween = engine::TweenOpacity(canvasGroup.Get(), 0.0f, TRANSITION_DURATION)
                            .WithEase(engine::Ease::Linear)
                            .WithDelay(TRANSITION_DURATION);
        co_await engine::WaitForCompletion(_overlayTween);
    } else {
        // Matches the delay plus the fade above: 2 * 0.5 = 1 second.
        co_await engine::WaitForSeconds(2.0f * TRANSITION_DURATION);
    }
    // Also brings the badge back from its leaving scale of 8 to 0.1 and switches the content off.
    SetHidden();
    onHidden.Raise();
}

ENGINE_REGISTER_COMPONENT(UITransitionView, [](auto& type) {
    type.Field("content", &UITransitionView::content)
        .Field("canvasGroup", &UITransitionView::canvasGroup)
        .Field("badge", &UITransitionView::badge)
        .Field("spineAnimation", &UITransitionView::spineAnimation);
});

}  // namespace kelvaro
