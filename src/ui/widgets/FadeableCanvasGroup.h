#pragma once
// Fades the canvas group on its own object in and out; a new fade replaces the running one,
// whose completion then never runs.

#include <functional>

#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace kelvaro {

class FadeableCanvasGroup : public engine::Component {
public:
    float fadeDuration = 0.5f;

    void FadeIn(std::function<void()> onComplete);
    void FadeOut(std::function<void()> onComplete);
    void FadeTo(float target, float duration, std::function<void()> onComplete);
    void SetAlpha(float alpha);
    void ResetTween();

    // The group's opacity now (1 when the object has no canvas group).
    float alpha();
    bool isFading() const { return _currentTween.IsActive(); }

    void OnDestroy() override;

private:
    engine::CanvasGroup* canvasGroup();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween _currentTween;
};

}  // namespace kelvaro
