#pragma once
// MissionView: the patrol scene as a whole. It holds the scene's locations, the spawners of the
// loaded scenery and the camera; it runs the travel timer, puts the chosen location's road piece
// ahead of the car, moves the camera to the location and back out, and leaves the scene. It only
// raises notifications; MissionMediator decides.

#include <string>
#include <vector>

#include "audio/AudioId.h"
#include "mission/MissionLocationData.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/object/Subscription.h"
#include "platform/render/Camera.h"
#include "platform/time/Routine.h"

namespace kelvaro {

class AspectRatioWidthScaler;
class CameraNode;
class MissionLocation;
class MissionLocationsController;
class SceneryElement;
class SceneryElementSpawner;

class MissionView : public engine::View {
public:
    static constexpr float CAMERA_ZOOM_OUT_DURATION = 1.0f;
    // From the contact with the location to the start of its scene: the camera has arrived.
    static constexpr float MISSION_START_DELAY = 2.0f;

    AudioId backgroundMusicId = AudioId::None;
    engine::Ref<MissionLocationsController> locations;
    engine::Ref<SceneryElementSpawner> mainSpawner;
    engine::Ref<SceneryElementSpawner> foregroundSpawner;
    engine::Ref<SceneryElement> missionTrack;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<MissionLocation> selectedLocation;
    // How long after its road piece was placed the car may take to reach the location before the
    // patrol gives up and goes home (a scenery that could not place the piece).
    float arrivalTimeout = 30.0f;

    engine::Signal<> onStart;
    engine::Signal<> onTimerFinished;
    engine::Signal<> onLocationReached;
    engine::Signal<> onHomeButtonPressed;
    engine::Signal<> onMissionFinished;
    engine::Signal<std::string> onContinueMissionWithScene;
    engine::Signal<> onArrivalTimedOut;

    void Awake() override;
    void Start() override;

    std::vector<MissionLocationData> GetLocations() const;
    // False, after an error line, unless exactly one location has the id.
    bool SetLocation(const MissionLocationData& data);

    void Timer(float duration);
    void ClearTimer();
    void StartArrivalTimer();
    void ClearArrivalTimer();
    void FinishSpawningWithSelectedLocation();
    void StartMission(float missionDuration);
    void MoveCamera(const CameraNode* node, float duration);

    void OnHome() { onHomeButtonPressed.Raise(); }
    void SwitchToScene(const std::string& sceneId);

    float cameraSizeScaleFactor() const { return _cameraSizeScaleFactor; }

private:
    void OnLocationReached();
    void OnLocationMissionFinished();
    engine::Routine TravelTimer(float duration);
    engine::Routine ArrivalTimer(float duration);
    engine::Routine StartMissionAfterCamera(float missionDuration);

    engine::Ref<AspectRatioWidthScaler> _cameraWidthScaler;
    float _cameraSizeScaleFactor = 1.0f;
    engine::RoutineHandle _timer;
    engine::RoutineHandle _arrivalTimer;
    engine::Subscription _locationReached;
    engine::Subscription _locationFinished;
};

}  // namespace kelvaro
