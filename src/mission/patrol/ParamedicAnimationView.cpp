/*
 * Runs a figure's container between two markers and matches its animation to the move: out to the
 * end marker, where it stands, and back to the start marker, where it is hidden. Both ways go
 * through MoveTo, which keeps a single tween in _currentTween and calls back on arrival.
 */
#include "mission/patrol/ParamedicAnimationView.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ParamedicAnimationView"};

}  // namespace

void ParamedicAnimationView::SetSkin(const std::string& skinId) {
    engine::SkeletonAnimation* figure = paramedicAnimation.Get();
    if (skinId.empty() || !figure || !figure->Initialize() || !figure->skeleton()) return;
    if (!figure->skeleton()->FindSkin(skinId)) return;
    figure->skeleton()->SetSkin(skinId);
}

void ParamedicAnimationView::Face(bool left) {
    engine::SkeletonAnimation* figure = paramedicAnimation.Get();
    if (figure && figure->Initialize() && figure->skeleton()) figure->skeleton()->SetFlipX(left);
}

void ParamedicAnimationView::Play(const char* animation, bool loop) {
    engine::SkeletonAnimation* figure = paramedicAnimation.Get();
    if (figure && figure->Initialize() && figure->animationState()) figure->animationState()->SetAnimation(0, animation, loop);
}

void ParamedicAnimationView::MoveOut() {
    if (engine::SkeletonAnimation* figure = paramedicAnimation.Get()) figure->Initialize(true);
    if (characterContainer) characterContainer->SetActive(true);
    // Set after Initialize(true), so that the flip lands on the skeleton that call leaves in
    // place.
    Face(true);
    MoveTo(endPostion, [this] { Play("stand", true); });
}

void ParamedicAnimationView::MoveIn() {
    Face(false);
    MoveTo(startPosition, [this] {
        if (characterContainer) characterContainer->SetActive(false);
    });
}

void ParamedicAnimationView::MoveTo(engine::Ref<engine::GameObject> position, std::function<void()> onCompletion) {
    // A move still under way is killed first, or two tweens would pull the same container to
    // different places.
    CancelMove();
    if (!characterContainer || !position) {
        LOG("MoveTo").Error("\"{0}\" has no {1}", gameObject()->Path(),
                            !characterContainer ? "characterContainer" : "startPosition/endPostion");
        // The completion runs even though nothing moved, so a figure without markers still ends up
        // standing or hidden.
        if (onCompletion) onCompletion();
        return;
    }
    engine::Transform* mover = characterContainer->transform();
    const engine::Vector3 target = position->transform()->position();
    const float distance = std::fabs(target.x - mover->position().x);
    // Time follows the x distance alone, with a random spread: 15 units take 1.5 seconds, varied
    // between 1.2 and 1.8. Two figures with the same way to go need not arrive together.
    const float duration = distance / MOVEMENT_SPEED * engine::Random::Range(0.8f, 1.2f);
    Play("run", true);
    _currentTween = engine::TweenPosition(mover, target, duration)
                        .WithEase(engine::Ease::Linear)
                        .WhenComplete([this, onCompletion = std::move(onCompletion)] {
                            // Cleared before the callback, so that a callback starting another
                            // move keeps the handle of its new tween.
                            _currentTween = {};
                            if (onCompletion) onCompletion();
                        });
}

void ParamedicAnimationView::CancelMove() {
    _currentTween.Kill();
    _currentTween = {};
}

ENGINE_REGISTER_COMPONENT(ParamedicAnimationView, [](auto& type) {
    type.Field("paramedicAnimation", &ParamedicAnimationView::paramedicAnimation)
        .Field("characterContainer", &ParamedicAnimationView::characterContainer)
        .Field("startPosition", &ParamedicAnimationView::startPosition)
        .Field("endPostion", &ParamedicAnimationView::endPostion)
        .Method("MoveOut", &ParamedicAnimationView::MoveOut)
        .Method("MoveIn", &ParamedicAnimationView::MoveIn);
});

}  // namespace kelvaro
