#pragma once
// The end of a patrol: on MISSION_FINISHED the finished screen shows and cheers; from the next
// frame on a touch on continue, or the end of the celebration after 8 s, leads back to the
// station behind the transition, once.

#include "platform/framework/Mediator.h"
#include "platform/time/Routine.h"
#include "mission/end/FinishedMissionView.h"

namespace kelvaro {

class AudioService;
class Mission;
class UIState;

class FinishedMissionMediator : public engine::MediatorOf<FinishedMissionView> {
public:
    static constexpr float CELEBRATION_DURATION_MINIMUM = 0.0f;
    static constexpr float CELEBRATION_DURATION_MAXIMUM = 8.0f;

    Mission* mission = nullptr;
    UIState* uiState = nullptr;
    AudioService* audioService = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    void OnMissionFinished();
    void OnContinue();

    bool acceptingInput() const { return _acceptingInput; }
    bool hasContinued() const { return _continued; }

private:
    engine::Routine Celebration();

    bool _acceptingInput = false;
    // One way back per screen: a late MISSION_FINISHED does not show the screen again.
    bool _continued = false;
    engine::RoutineHandle _celebration;
};

}  // namespace kelvaro
