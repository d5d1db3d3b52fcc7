/*
 * Holds what the kinds of location share: the arrival signal, the fitting of the road piece and
 * the data handed to the patrol. A contact with the road piece reaches OnCollision, which raises
 * onLocationReached once; StartMission is expected to end, now or later, in onMissionFinished.
 */
#include "mission/patrol/MissionLocation.h"

#include "mission/scenery/SceneryElement.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/camera/CameraNode.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"MissionLocation"};

}  // namespace

// Finishes within the call. A kind that overrides this has to raise onMissionFinished itself, or
// the patrol does not learn that the stop is over.
void MissionLocation::StartMission(float /*missionDuration*/) { onMissionFinished.Raise(); }

void MissionLocation::SetTrackElement(SceneryElement* track) {
    if (!track) return;
    engine::GameObject* container = trackContainer.Get();
    if (!container) {
        LOG("SetTrackElement").Error("\"{0}\" (id={1}) has no trackContainer; the road piece stays where it is",
                                     gameObject()->Path(), id);
        return;
    }
    engine::Transform* t = track->gameObject()->transform();
    // Parent first, then position and scale, because both are relative to the parent. The rotation
    // is not set here.
    t->SetParent(container->transform(), false);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    track->gameObject()->SetActive(true);
    // The location is as long as the road under it, so that the road ends where the location does.
    if (SceneryElement* own = scenery.Get()) own->width = track->width;
}

// Copies just the id and the rewards; the camera, road and continue-scene settings stay on the
// component.
MissionLocationData MissionLocation::ToData() const {
    MissionLocationData data;
    data.id = id;
    data.capturesGangster = capturesGangster;
    data.extraLoot = extraLoot;
    return data;
}

void MissionLocation::OnCollision() {
    if (_state != State::None) return;
    LOG("OnCollision").Info("Reached location id={0}", id);
    // The state changes before the signal is raised, so a contact reported while the handlers run
    // is already ignored.
    _state = State::LocationReached;
    onLocationReached.Raise();
}

// The fields of every kind of location; the kinds register this as their base.
ENGINE_REGISTER_COMPONENT(MissionLocation, [](auto& type) {
    type.Field("id", &MissionLocation::id)
        .Field("scenery", &MissionLocation::scenery)
        .Field("cameraNode", &MissionLocation::cameraNode)
        .Field("celebrationCameraNode", &MissionLocation::celebrationCameraNode)
        .Field("trackContainer", &MissionLocation::trackContainer)
        .Field("continueMission", &MissionLocation::continueMission)
        .Field("continueMissionSceneId", &MissionLocation::continueMissionSceneId)
        .Field("capturesGangster", &MissionLocation::capturesGangster)
        .Field("extraLoot", &MissionLocation::extraLoot)
        .Method("OnCollision", &MissionLocation::OnCollision);
});

}  // namespace kelvaro
