/*
 * Keeps at most one opacity tween on the object's canvas group. FadeIn and FadeOut are FadeTo with
 * the targets 1 and 0 and the shared fadeDuration. FadeTo and SetAlpha both go through ResetTween
 * first, so an older fade cannot overwrite the value they set.
 */
#include "ui/widgets/FadeableCanvasGroup.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"FadeableCanvasGroup"};

}  // namespace

engine::CanvasGroup* FadeableCanvasGroup::canvasGroup() {
    // Only a group that was found is kept. While there is none, each call looks again and repeats
    // the warning, so a group added later is still picked up.
    if (!_canvasGroup) {
        _canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject()->GetComponent<engine::CanvasGroup>());
        if (!_canvasGroup) {
            LOG.Warning("\"{0}\" has no CanvasGroup to fade", gameObject()->name());
        }
    }
    return _canvasGroup.Get();
}

void FadeableCanvasGroup::FadeIn(std::function<void()> onComplete) { FadeTo(1.0f, fadeDuration, std::move(onComplete)); }

void FadeableCanvasGroup::FadeOut(std::function<void()> onComplete) { FadeTo(0.0f, fadeDuration, std::move(onComplete)); }

void FadeableCanvasGroup::FadeTo(float target, float duration, std::function<void()> onComplete) {
    ResetTween();
    engine::CanvasGroup* group = canvasGroup();
    if (!group) {
        // Without a group there is nothing to animate, but the caller's flow must still go on.
        if (onComplete) onComplete();
        return;
    }
    _currentTween = engine::TweenOpacity(group, target, duration)
                        .WithEase(engine::Ease::Linear)
                        .WhenComplete([this, onComplete = std::move(onComplete)] {
                            // Cleared before the callback, which may start the next fade. Clearing
                            // afterwards would drop the new tween's handle, and isFading would
                            // then report false while it runs.
                            _currentTween = {};
                            if (onComplete) onComplete();
                        });
}

void FadeableCanvasGroup::SetAlpha(float alpha) {
    ResetTween();
    if (engine::CanvasGroup* group = canvasGroup()) group->alpha = alpha;
}

void FadeableCanvasGroup::ResetTween() {
    if (_currentTween.IsActive()) _currentTween.Kill();
    _currentTween = {};
}

float FadeableCanvasGroup::alpha() {
    engine::CanvasGroup* group = canvasGroup();
    return group ? group->alpha : 1.0f;
}

// The tween's completion captures this, so the tween must not outlive the component.
void FadeableCanvasGroup::OnDestroy() { ResetTween(); }

ENGINE_REGISTER_COMPONENT(FadeableCanvasGroup, [](auto& type) {
    type.Field("fadeDuration", &FadeableCanvasGroup::fadeDuration);
});

}  // namespace kelvaro
