#include "ui/home/HomeRandomAnimation.h"

#include <functional>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WaitForCompletion.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HomeRandomAnimation"};

}  // namespace

void HomeRandomAnimation::Start() {
    if (!container) {
        LOG.Warning("\"{0}\" has no container", gameObject()->name());
        return;
    }
    startPos = {0.0f, -static_cast<float>(engine::Screen::height()) - HIDDEN_MARGIN, 0.0f};
    container->transform()->SetLocalPosition(startPos);
    engine::StartRoutine(this, Cycle(true));
}

void HomeRandomAnimation::StartAnimation() {
    if (!container) return;
    engine::StopAllRoutines(this);
    engine::KillTweensOf(container->transform());
    engine::StartRoutine(this, Cycle(false));
}

engine::Routine HomeRandomAnimation::Cycle(bool waitFirst) {
    bool wait = waitFirst;
    while (container) {
        const float x = engine::Random::Range(startPos.x, startPos.x + static_cast<float>(engine::Screen::width() / 4));
        targetPosStart = {x, startPos.y, 0.0f};
        targetPosEnd = {x, 0.0f, 0.0f};
        container->transform()->SetLocalPosition(targetPosStart);
        if (wait) {
            co_await engine::WaitForSeconds(
                static_cast<float>(engine::Random::Range(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS + 1)));
        }
        wait = true;
        if (!container) co_return;
        co_await engine::WaitForCompletion(engine::TweenLocalPosition(container->transform(), targetPosEnd, MOVE_DURATION)
                                               .WithEase(engine::Ease::OutCubic));
        const std::weak_ptr<engine::TrackEntry> entry = PlayRandomAnimation();
        if (!entry.expired()) {
            // Named: a lambda that owns its capture must not be a temporary of the co_await.
            const std::function<bool()> finished = [entry] {
                const auto e = entry.lock();
                return !e || e->IsComplete() || e->HasEnded();
            };
            co_await engine::WaitUntil(finished);
        }
        if (!container) co_return;
        co_await engine::WaitForCompletion(
            engine::TweenLocalPosition(container->transform(), targetPosStart, MOVE_DURATION).WithEase(engine::Ease::InCubic));
    }
}

std::weak_ptr<engine::TrackEntry> HomeRandomAnimation::PlayRandomAnimation() {
    engine::AnimationState* state = cop ? cop->animationState() : nullptr;
    if (!state || animationNames.empty()) return {};
    const std::string& name = animationNames[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(animationNames.size())))];
    // Watched, not held: the figure owns its entries.
    return state->SetAnimation(0, name, false);
}

ENGINE_REGISTER_COMPONENT(HomeRandomAnimation, [](auto& type) {
    type.Field("container", &HomeRandomAnimation::container)
        .Field("cop", &HomeRandomAnimation::cop)
        .Field("animationNames", &HomeRandomAnimation::animationNames)
        .Method("StartAnimation", &HomeRandomAnimation::StartAnimation);
});

}  // namespace kelvaro
