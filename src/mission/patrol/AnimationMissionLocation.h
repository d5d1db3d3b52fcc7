#pragma once
// AnimationMissionLocation: a location whose scene is a scripted animation (the donut shop, an
// accident the officer radios in); the car stops, the animation plays, the car drives off.

#include <functional>

#include "mission/patrol/MissionLocation.h"
#include "platform/time/Routine.h"

namespace kelvaro {

class MissionAnimationBase;
class MissionVehicleController;

class AnimationMissionLocation : public MissionLocation {
public:
    engine::Ref<MissionVehicleController> vehicle;
    engine::Ref<engine::GameObject> blocker;
    engine::Ref<MissionAnimationBase> missionAnimation;
    bool vehicleShouldLeaveOnFinished = true;

    void SetUp() override;
    void StartDrive() override;
    void OnArrivedAtMissionLocation() override;
    void StartMission(float missionDuration) override;

private:
    MissionVehicleController* Vehicle(const char* method);
    void OnAnimationFinished();
    engine::Routine FinishAfterPause();
};

}  // namespace kelvaro
