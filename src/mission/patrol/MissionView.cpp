/*
 * Runs the scene side of a patrol and reports its stages through signals, leaving the choice of
 * the next step to whoever listens. SetLocation fills selectedLocation, which finishing the
 * spawners, arrival and the mission itself all read, so it has to succeed first. StartMission
 * moves the camera, waits, starts the location and listens for its end, which leads to one of two
 * closing signals. One size factor, found in Awake, scales both the camera's own size and the size
 * of each camera node it moves to.
 */
#include "mission/patrol/MissionView.h"

#include "core/scenes/SceneManagementUtils.h"
#include "mission/patrol/MissionLocation.h"
#include "mission/patrol/MissionLocationsController.h"
#include "mission/scenery/SceneryElement.h"
#include "mission/scenery/SceneryElementSpawner.h"
#include "mission/vehicles/ObjectFollower.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/camera/AspectRatioWidthScaler.h"
#include "station/camera/CameraNode.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"MissionView"};

}  // namespace

void MissionView::Awake() {
    View::Awake();
    _cameraWidthScaler = GetComponent<AspectRatioWidthScaler>();
    if (AspectRatioWidthScaler* scaler = _cameraWidthScaler.Get()) {
        scaler->UpdateCameraSizeScaleFactor();
        _cameraSizeScaleFactor = scaler->cameraSizeScaleFactor;
    } else {
        LOG("Awake").Warning("\"{0}\" has no AspectRatioWidthScaler; the camera keeps its size", gameObject()->Path());
    }
    // The factor has to be known by now, since the size is multiplied once here and MoveCamera
    // uses the same factor later. With a factor of 1.2 a size of 5 becomes 6; without a scaler the
    // factor stays 1 and the size is unchanged.
    if (engine::Camera* camera = mainCamera.Get()) {
        camera->SetOrthographicSize(camera->orthographicSize() * _cameraSizeScaleFactor);
    } else {
        LOG("Awake").Error("\"{0}\" has no mainCamera", gameObject()->Path());
    }
}

void MissionView::Start() {
    View::Start();
    onStart.Raise();
}

std::vector<MissionLocationData> MissionView::GetLocations() const {
    std::vector<MissionLocationData> list;
    const MissionLocationsController* controller = locations.Get();
    if (!controller) return list;
    for (const engine::Ref<MissionLocation>& location : controller->locations) {
        if (const MissionLocation* l = location.Get()) list.push_back(l->ToData());
    }
    return list;
}

bool MissionView::SetLocation(const MissionLocationData& data) {
    MissionLocation* found = nullptr;
    int matches = 0;
    if (const MissionLocationsController* controller = locations.Get()) {
        // The loop goes on after a match so that duplicates are counted: two locations with the
        // same id give 2 and are refused just like none at all.
        for (const engine::Ref<MissionLocation>& location : controller->locations) {
            MissionLocation* l = location.Get();
            if (!l || l->id != data.id) continue;
            found = l;
            ++matches;
        }
    }
    if (matches != 1) {
        LOG("FinishSpawningWithLocation").Error("Failed to find location with id={0}", data.id);
        return false;
    }
    // Reached only with a single match, so a refused call leaves the earlier selection and its
    // subscription as they were. The track is handed over and the handler connected before SetUp,
    // so the location is fully wired when it sets itself up.
    selectedLocation = found;
    if (SceneryElement* track = missionTrack.Get()) found->SetTrackElement(track);
    _locationReached = found->onLocationReached.Connect([this] { OnLocationReached(); });
    found->SetUp();
    return true;
}

void MissionView::Timer(float duration) {
    // Stopping a timer that is still running keeps a second call from raising onTimerFinished
    // twice.
    ClearTimer();
    _timer = engine::StartRoutine(this, TravelTimer(duration));
}

void MissionView::ClearTimer() {
    engine::StopRoutine(_timer);
    _timer = {};
}

engine::Routine MissionView::TravelTimer(float duration) {
    co_await engine::WaitForSeconds(duration);
    onTimerFinished.Raise();
}

// The timeout is read when the timer starts, so a later change to arrivalTimeout does not alter a
// wait under way. OnLocationReached does not stop this timer; that is left to the caller, through
// ClearArrivalTimer.
void MissionView::StartArrivalTimer() {
    ClearArrivalTimer();
    _arrivalTimer = engine::StartRoutine(this, ArrivalTimer(arrivalTimeout));
}

void MissionView::ClearArrivalTimer() {
    engine::StopRoutine(_arrivalTimer);
    _arrivalTimer = {};
}

engine::Routine MissionView::ArrivalTimer(float duration) {
    co_await engine::WaitForSeconds(duration);
    onArrivalTimedOut.Raise();
}

// A location without scenery is logged, yet the main spawner is still finished, with a null piece,
// and the foreground spawner is finished either way.
void MissionView::FinishSpawningWithSelectedLocation() {
    MissionLocation* location = selectedLocation.Get();
    SceneryElement* piece = location ? location->scenery.Get() : nullptr;
    if (location && !piece) {
        LOG("FinishSpawningWithSelectedLocation").Error("Location id={0} (\"{1}\") has no scenery", location->id,
                                                         location->gameObject()->Path());
    }
    if (SceneryElementSpawner* spawner = mainSpawner.Get()) {
        // The location is drawn standing on y 0; it goes on the line of the road it ends.
        if (piece) {
            engine::Transform* t = piece->gameObject()->transform();
            const engine::Vector3 p = t->position();
            // Only y changes: a piece at (40, 0, 1) with the spawner at y -3 goes to (40, -3, 1).
            t->SetPosition({p.x, spawner->gameObject()->transform()->position().y, p.z});
        }
        spawner->FinishWith(piece);
    } else LOG("FinishSpawningWithSelectedLocation").Error("\"{0}\" has no mainSpawner", gameObject()->Path());
    if (SceneryElementSpawner* spawner = foregroundSpawner.Get()) spawner->Finish();
}

void MissionView::OnLocationReached() {
    LOG("OnLocationReached").Info("Target location reached");
    // Dropped before the signal goes out, so that further contact cannot report the arrival again.
    // Listeners are told before the location itself is.
    _locationReached.Reset();
    onLocationReached.Raise();
    if (MissionLocation* location = selectedLocation.Get()) location->OnArrivedAtMissionLocation();
}

void MissionView::StartMission(float missionDuration) {
    engine::Camera* camera = mainCamera.Get();
    if (camera) {
        // MoveCamera is about to tween the camera's x, so the follower's hold on x is switched off
        // first.
        if (ObjectFollower* follower = camera->GetComponent<ObjectFollower>()) follower->x = false;
    }
    if (MissionLocation* location = selectedLocation.Get()) MoveCamera(location->cameraNode.Get(), CAMERA_ZOOM_OUT_DURATION);
    engine::StartRoutine(this, StartMissionAfterCamera(missionDuration));
}

engine::Routine MissionView::StartMissionAfterCamera(float missionDuration) {
    // The 2 second delay outlasts the 1 second camera move and leaves a second of rest. The
    // location is looked up only after the wait, as it may have gone meanwhile, and its end is
    // connected before it starts so that an immediate finish is still heard.
    co_await engine::WaitForSeconds(MISSION_START_DELAY);
    MissionLocation* location = selectedLocation.Get();
    if (!location) co_return;
    _locationFinished = location->onMissionFinished.Connect([this] { OnLocationMissionFinished(); });
    location->StartMission(missionDuration);
}

void MissionView::OnLocationMissionFinished() {
    _locationFinished.Reset();
    MissionLocation* location = selectedLocation.Get();
    if (!location) return;
    MoveCamera(location->celebrationCameraNode.Get(), CAMERA_ZOOM_OUT_DURATION);
    // The two signals exclude each other: a mission that continues in another scene passes on that
    // scene's id and does not raise onMissionFinished.
    if (location->continueMission) onContinueMissionWithScene.Raise(location->continueMissionSceneId);
    else onMissionFinished.Raise();
}

void MissionView::MoveCamera(const CameraNode* node, float duration) {
    engine::Camera* camera = mainCamera.Get();
    // A missing camera is passed over quietly here because Awake has already logged it.
    if (!camera || !node) {
        if (!node) LOG("MoveCamera").Error("\"{0}\": the location has no camera node", gameObject()->Path());
        return;
    }
    engine::Transform* t = camera->gameObject()->transform();
    // The node's size gets the same factor as in Awake: 4 with a factor of 1.2 becomes 4.8.
    // Tweening x and y separately leaves the camera's z alone.
    engine::TweenOrthographicSize(camera, node->cameraSize * _cameraSizeScaleFactor, duration)
        .WithEase(engine::Ease::Linear);
    engine::TweenPositionX(t, node->x(), duration).WithEase(engine::Ease::Linear);
    engine::TweenPositionY(t, node->y(), duration).WithEase(engine::Ease::Linear);
}

void MissionView::SwitchToScene(const std::string& sceneId) {
    // The scene to leave is the one this object is in. If there is none, nothing can be unloaded,
    // so the new scene is only added to those already loaded.
    engine::Scene* scene = engine::SceneManager::SceneOf(gameObject());
    if (!scene) {
        LOG("SwitchToScene").Error("\"{0}\" is in no scene to unload", gameObject()->Path());
        engine::SceneManager::LoadSceneAsync(sceneId, engine::LoadSceneMode::Additive);
        return;
    }
    SceneManagementUtils::SwitchToSceneAndCleanUpAssets(sceneId, scene->name());
}

// selectedLocation is not among the registered fields; SetLocation fills it during play.
ENGINE_REGISTER_COMPONENT(MissionView, [](auto& type) {
    type.Field("backgroundMusicId", &MissionView::backgroundMusicId)
        .Field("locations", &MissionView::locations)
        .Field("mainSpawner", &MissionView::mainSpawner)
        .Field("foregroundSpawner", &MissionView::foregroundSpawner)
        .Field("missionTrack", &MissionView::missionTrack)
        .Field("mainCamera", &MissionView::mainCamera)
        .Field("arrivalTimeout", &MissionView::arrivalTimeout)
        .Method("OnHome", &MissionView::OnHome);
});

}  // namespace kelvaro
