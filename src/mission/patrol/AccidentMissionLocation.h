#pragma once
// AccidentMissionLocation: an accident on the road (a fallen bicycle, a tree, an upset ice-cream
// cart). The paramedics come out, the child touches the scene, a cloud hides the rescue, and when
// it clears everything is put right and the car drives on.

#include <string>

#include "mission/patrol/MissionLocation.h"
#include "platform/time/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class ActionCloudAnimationView;
class AnimationWithSound;
class MissionVehicleController;
class ParamedicAnimationView;

class AccidentMissionLocation : public MissionLocation {
public:
    static constexpr const char* MISSION_RESOLVED_ANIMATION_STATE = "resolved";
    static constexpr float ACTION_CLOUD_DURATION = 4.0f;
    static constexpr float PARAMEDICS_MOVE_DURATION = 2.0f;

    engine::Ref<MissionVehicleController> vehicle;
    engine::Ref<engine::GameObject> touchTrigger;
    engine::Ref<engine::GameObject> blocker;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<AnimationWithSound> sound;
    engine::Ref<ActionCloudAnimationView> actionCloud;
    engine::Ref<ParamedicAnimationView> paramedics;
    std::string paramedicsResolvedSkinId;

    void StartDrive() override;
    void OnArrivedAtMissionLocation() override;
    void StartMission(float missionDuration) override;

    // The child's touch on the accident.
    void OnTouch();

private:
    MissionVehicleController* Vehicle(const char* method);
    // The scene's own, or else those of the accident loaded under this location.
    AnimationWithSound* SoundPlayer() const;
    engine::SkeletonAnimation* AccidentSkeleton() const;
    void SetTouchTrigger(bool on);
    engine::Routine EnableTouchLater();
    engine::Routine Resolve();

    bool _resolving = false;
};

}  // namespace kelvaro
