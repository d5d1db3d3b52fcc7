/*
 * Keeps a figure busy as a chain of steps: a weighted draw picks a pose or a walk, and the end of
 * that step, a delayed call or a finished tween, makes the next draw. A tickle breaks the chain,
 * holds the figure for a moment and then sends it walking. Stopping cancels whatever would
 * continue the chain, and locking stops are counted so that resuming waits for the last of them.
 * _state guards this: only Active lets a draw or a tickle through.
 */
#include "station/characters/IdleCharacterController.h"

#include <cmath>
#include <string>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "core/utils/AnimationUtils.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"IdleCharacterController"};
constexpr float START_DELAY = 0.1f;
constexpr float MIN_MOVE_DISTANCE = 1.0f;
constexpr float MOVE_VARIANCE = 0.2f;
constexpr float TICKLE_MIN = 1.0f;
constexpr float TICKLE_MAX = 1.5f;

}  // namespace

ENGINE_REGISTER_RECORD(IdleCharacterController::StateConfiguration, [](auto& type) {
    type.Field("state", &IdleCharacterController::StateConfiguration::state)
        .Field("probability", &IdleCharacterController::StateConfiguration::probability)
        .Field("durationMin", &IdleCharacterController::StateConfiguration::durationMin)
        .Field("durationMax", &IdleCharacterController::StateConfiguration::durationMax);
});

ENGINE_REGISTER_COMPONENT(IdleCharacterController, [](auto& type) {
    type.Field("spineCharacterController", &IdleCharacterController::spineCharacterController)
        .Field("characterContainer", &IdleCharacterController::characterContainer)
        .Field("positions", &IdleCharacterController::positions)
        .Field("stateConfigurations", &IdleCharacterController::stateConfigurations)
        .Field("autostart", &IdleCharacterController::autostart)
        .Method("StartTickling", &IdleCharacterController::StartTickling)
        .Method("StopIdleAnimation", &IdleCharacterController::StopIdleAnimation)
        .Method("ResumeIdleAnimation", &IdleCharacterController::ResumeIdleAnimation);
});

// Walks the running sum of the weights and returns the first index whose sum exceeds r. With
// weights 3, 0 and 5, r = 2 gives index 0, while r = 3 passes 3 and 3 and stops at 8, index 2; a
// weight of 0 is never picked. The result is -1 if r is not below the total.
int IdleCharacterController::PickConfiguration(const std::vector<StateConfiguration>& configurations,
                                               std::int32_t r) {
    // 64 bits wide so that adding up large weights cannot overflow.
    std::int64_t runningTotal = 0;
    for (std::size_t i = 0; i < configurations.size(); ++i) {
        runningTotal += configurations[i].probability;
        if (runningTotal > r) return static_cast<int>(i);
    }
    return -1;
}

void IdleCharacterController::Start() {
    // A locking stop may come before Start; the count then keeps autostart from undoing it.
    if (!autostart || _restartLock > 0) return;
    _state = InternalState::Active;
    _nextState = engine::InvokeDelayed(this, START_DELAY, [this] { PlayNextIdleState(); });
}

void IdleCharacterController::PlayNextIdleState() {
    // Ends the chain if the figure was stopped or tickled before this call came.
    if (_state != InternalState::Active) return;
    std::int64_t total = 0;
    for (const StateConfiguration& c : stateConfigurations) total += c.probability;
    if (total <= 0) {
        LOG("PlayNextIdleState").Warning("{0}: stateConfigurations has no positive probability", gameObject()->Path());
        return;
    }
    // The upper bound is exclusive, so a total of 8 gives r from 0 to 7, which is the range
    // PickConfiguration can place.
    const int r = engine::Random::Range(0, static_cast<int>(total));
    const int index = PickConfiguration(stateConfigurations, r);
    if (index < 0) return;
    const StateConfiguration& picked = stateConfigurations[static_cast<std::size_t>(index)];
    const float duration = engine::Random::Range(picked.durationMin, picked.durationMax);
    using Figure = CharacterSpineController::State;
    switch (picked.state) {
        case State::Moving:
            // A walk ignores the drawn duration. It returns before the timer below is set because
            // the tween's completion makes the next draw; a timer as well would start a second
            // chain.
            StartNewMove();
            return;
        case State::IdleSpecial:
            SetFigure(Figure::IdleSpecial, CharacterDirection::Left);
            break;
        case State::Wave:
            SetFigure(Figure::Wave, CharacterDirection::Left);
            break;
        default:
            SetFigure(Figure::Idle, CharacterDirection::Left);
            break;
    }
    // The handle is kept so that StopIdleAnimation can cancel the pending draw.
    _nextState = engine::InvokeDelayed(this, duration, [this] { PlayNextIdleState(); });
}

void IdleCharacterController::StartNewMove() {
    engine::GameObject* container = characterContainer.Get();
    if (!container) {
        LOG("StartNewMove").Error("{0} has no characterContainer", gameObject()->Path());
        return;
    }
    const engine::Vector3 here = container->transform()->position();
    std::vector<engine::Vector3> candidates;
    for (const auto& spot : positions) {
        if (!spot) continue;
        const engine::Vector3 p = spot->transform()->position();
        // Spots within 1 unit in the x-y plane are left out, which rules out the one the figure
        // stands on; from (0, 0), a spot at (0.6, 0.8) is exactly 1 away and is not taken.
        if (std::hypot(p.x - here.x, p.y - here.y) > MIN_MOVE_DISTANCE) candidates.push_back(p);
    }
    // With nowhere to go the officer stands until it is resumed or tickled.
    if (candidates.empty()) return;
    MoveTo(candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

void IdleCharacterController::MoveTo(engine::Vector3 target) {
    engine::Transform* container = characterContainer->transform();
    const float x = container->position().x;
    // Only x goes into the duration, so a difference in height does not lengthen the walk.
    const float duration = AnimationUtils::GetDuration(x, target.x, MOVEMENT_SPEED, MOVE_VARIANCE);
    _currentTween = engine::TweenPosition(container, target, duration).WithEase(engine::Ease::Linear).WhenComplete([this] {
        // Cleared before the next draw, which may start another walk and store its tween here;
        // clearing afterwards would drop that new handle and leave the walk impossible to stop.
        _currentTween = {};
        PlayNextIdleState();
    });
    SetFigure(CharacterSpineController::State::Walk, AnimationUtils::GetDirection(x, target.x));
}

void IdleCharacterController::SetFigure(CharacterSpineController::State figureState,
                                        CharacterSpineController::Direction direction) {
    if (CharacterSpineController* figure = spineCharacterController.Get()) {
        figure->SetState(figureState, direction);
    } else {
        // Without a figure the step is only logged; timers and walks carry on.
        LOG("SetFigure").Error("{0} has no spineCharacterController", gameObject()->Path());
    }
}

void IdleCharacterController::StartTickling() {
    // Another touch during a tickle, or one while stopped or locked, has no effect.
    if (_state != InternalState::Active) return;
    // Must come before the routine is started, since it stops the routines of this component, and
    // before _state is set, since it leaves Inactive behind. Passing false keeps the restart count
    // unchanged.
    StopIdleAnimation(false);
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(AudioId::StaffTickle);
    SetFigure(CharacterSpineController::State::Tickle, CharacterDirection::Left);
    _state = InternalState::Tickling;
    engine::StartRoutine(this, Tickle());
}

engine::Routine IdleCharacterController::Tickle() {
    co_await engine::WaitForSeconds(engine::Random::Range(TICKLE_MIN, TICKLE_MAX));
    // Set before the walk begins, because its completion calls PlayNextIdleState, which does
    // nothing unless the state is Active.
    _state = InternalState::Active;
    StartNewMove();
}

// Cuts the ways the chain could continue: the running walk, the pending draw and the tickle
// routine. With lockRestart it also adds one to the count that ResumeIdleAnimation has to work
// off.
void IdleCharacterController::StopIdleAnimation(bool lockRestart) {
    _currentTween.Kill();
    _currentTween = {};
    engine::Cancel(_nextState);
    engine::StopAllRoutines(this);
    _state = InternalState::Inactive;
    if (lockRestart) {
        _state = InternalState::Locked;
        ++_restartLock;
    }
}

void IdleCharacterController::ResumeIdleAnimation() {
    if (_restartLock > 0) {
        // One resume undoes one locking stop. After two of them the first call goes from 2 to 1
        // and returns, and the second reaches 0 and restarts the chain; after a stop without a
        // lock the first call restarts it.
        --_restartLock;
        if (_restartLock != 0) return;
    }
    _state = InternalState::Active;
    PlayNextIdleState();
}

}  // namespace kelvaro
