#pragma once
// PatrolAccidentAnimation: an accident seen on patrol. The officer jumps out and runs over, radios
// for help when the child touches, the ambulance arrives with its siren, the paramedics sort things
// out behind a cloud, and the officer cheers.

#include <functional>

#include "mission/patrol/MissionAnimationBase.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}

namespace kelvaro {

class AccidentLocationLoader;
class ActionCloudAnimationView;
class ParamedicAnimationView;
class PoliceCarController;

class PatrolAccidentAnimation : public MissionAnimationBase {
public:
    static constexpr float POLICE_OFFICER_RUN_DURATION = 4.0f;
    static constexpr const char* MISSION_RESOLVED_ANIMATION_STATE = "resolved";
    static constexpr float ACTION_CLOUD_DURATION = 4.0f;
    static constexpr float PARAMEDICS_MOVE_DURATION = 2.0f;

    engine::Ref<PoliceCarController> policeCarController;
    engine::Ref<engine::SkeletonAnimation> policeOfficerSkeletonAnimation;
    engine::Ref<engine::GameObject> movementEndPosition;
    engine::Ref<engine::GameObject> ambulancePosition;
    engine::Ref<engine::SkeletonAnimation> ambulanceAnimation;
    engine::Ref<ParamedicAnimationView> paramedics;
    engine::Ref<ActionCloudAnimationView> actionCloud;
    engine::Ref<AccidentLocationLoader> locationLoader;
    engine::Ref<engine::GameObject> touchTrigger;

    void SetUp() override;
    void Run(std::function<void()> onFinished) override;
    // The child's touch: the officer radios for the ambulance.
    void Continue();

private:
    engine::Routine RunOver();
    engine::Routine Rescue();
    void SetTouchTrigger(bool on);

    std::function<void()> _onFinished;
    bool _continued = false;
};

}  // namespace kelvaro
