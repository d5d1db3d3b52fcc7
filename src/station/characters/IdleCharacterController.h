#pragma once
// IdleCharacterController: keeps a room officer alive while nobody needs it: it strolls between
// the room's spots, blinks, idles and waves by weighted chance, and giggles when tickled. The
// officers who ask for items lock it while they ask and resume it afterwards; locks count, so
// the cycle comes back only when the last lock is released.

#include <cstdint>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/DelayedCall.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"
#include "station/characters/CharacterSpineController.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class IdleCharacterController : public engine::Component {
public:
    static constexpr float MOVEMENT_SPEED = 3.0f;  // world units per second

    enum class State : std::int32_t { Moving = 0, Idle = 1, IdleSpecial = 2, Tickling = 3, Wave = 4 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::Moving, "Moving"}, {State::Idle, "Idle"},
                             {State::IdleSpecial, "IdleSpecial"}, {State::Tickling, "Tickling"},
                             {State::Wave, "Wave"})

    enum class InternalState : std::int32_t { None = 0, Active = 1, Inactive = 2, Tickling = 3, Locked = 4 };
    ENGINE_NESTED_ENUM_NAMES(InternalState, {InternalState::None, "None"}, {InternalState::Active, "Active"},
                             {InternalState::Inactive, "Inactive"}, {InternalState::Tickling, "Tickling"},
                             {InternalState::Locked, "Locked"})

    // One thing the officer may do next, with its weight among the others and how long it lasts.
    struct StateConfiguration {
        State state = State::Idle;
        std::int32_t probability = 1;
        float durationMin = 1.0f;
        float durationMax = 2.0f;
    };

    engine::Ref<CharacterSpineController> spineCharacterController;
    engine::Ref<engine::GameObject> characterContainer;  // what moves
    std::vector<engine::Ref<engine::GameObject>> positions;
    std::vector<StateConfiguration> stateConfigurations;
    bool autostart = true;

    void Start() override;
    // The move tween drives the container, not this component: it must not outlive it.
    void OnDestroy() override { _currentTween.Kill(); }

    // Bound to the officer's touch trigger; only an officer going about its idling reacts.
    void StartTickling();
    // Stops moving and waiting; with `lockRestart` it stays stopped until every lock is resumed.
    void StopIdleAnimation(bool lockRestart);
    void ResumeIdleAnimation();

    InternalState state() const { return _state; }
    std::int32_t restartLock() const { return _restartLock; }

    // The index into `configurations` that the whole number r in [0, total weight) picks: the
    // first whose running total of weights exceeds r. -1 when no weight is positive.
    static int PickConfiguration(const std::vector<StateConfiguration>& configurations, std::int32_t r);

private:
    void PlayNextIdleState();
    void StartNewMove();
    void MoveTo(engine::Vector3 target);
    void SetFigure(CharacterSpineController::State figureState, CharacterSpineController::Direction direction);
    engine::Routine Tickle();

    InternalState _state = InternalState::None;
    engine::Tween _currentTween;
    engine::DelayedCallHandle _nextState;
    std::int32_t _restartLock = 0;
};

}  // namespace kelvaro
