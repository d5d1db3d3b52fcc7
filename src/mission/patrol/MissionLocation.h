#pragma once
// MissionLocation: a place a patrol can end at (an accident, the donut shop, the start of a chase):
// its id and reward, its own piece of road, the camera's views of it and what happens there. The
// kinds of location override the virtual steps; the base does nothing and finishes at once.

#include <cstdint>
#include <string>

#include "core/ids/GameIdentifiers.h"
#include "mission/MissionLocationData.h"
#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class CameraNode;
class SceneryElement;

class MissionLocation : public engine::Component {
public:
    enum class State : std::int32_t { None = 0, LocationReached = 1 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::LocationReached, "LocationReached"})

    engine::Signal<> onLocationReached;
    engine::Signal<> onMissionFinished;

    std::string id;
    engine::Ref<SceneryElement> scenery;
    engine::Ref<CameraNode> cameraNode;
    engine::Ref<CameraNode> celebrationCameraNode;
    engine::Ref<engine::GameObject> trackContainer;
    bool continueMission = false;
    std::string continueMissionSceneId;
    bool capturesGangster = false;
    LootTypeId extraLoot = LootTypeId::None;

    virtual void SetUp() {}
    virtual void OnArrivedAtMissionLocation() {}
    virtual void StartDrive() {}
    virtual void StartMission(float missionDuration);
    // Puts the scenery's road piece under this location, where its trigger and props stand.
    virtual void SetTrackElement(SceneryElement* track);
    virtual MissionLocationData ToData() const;

    // The contact of the vehicle with the location's road piece; only the first one counts.
    void OnCollision();

    State state() const { return _state; }

private:
    State _state = State::None;
};

}  // namespace kelvaro
