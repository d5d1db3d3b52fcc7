#pragma once
// The in-memory configuration: the hidden-object settings (rooms, items, collections, draw weights,
// amounts, timeouts) and the mission settings (durations, mission scenes, sceneries, police cars).
// Bound as a singleton, filled once at start-up by InitConfigCommand, read-only afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemRecord.h"
#include "config/MissionScene.h"
#include "config/OrderedMap.h"
#include "config/RoomData.h"
#include "core/ids/GameIdentifiers.h"
#include "core/utils/RandomList.h"

namespace kelvaro {

class ConfigService;

class Configuration {
public:
    class HiddenObject {
    public:
        std::int32_t amountItemsSpawnMin = 5;
        std::int32_t amountItemsSpawnMax = 5;
        std::int32_t itemHistoryLength = 5;
        float timeoutMin = 0.0f;  // seconds
        float timeoutMax = 0.0f;
        OrderedMap<RoomData> rooms;
        OrderedMap<std::shared_ptr<ItemRecord>> items;
        // Room id to the ids of its items; a collection's id is its room's id.
        OrderedMap<std::vector<std::string>> collections;
        // Bronze, silver and gold weights; a negative weight in the file counts as 0.
        std::vector<std::int32_t> drawProbabilities;

        static HiddenObject FromConfigService(const ConfigService& service);
    };

    class Mission {
    public:
        using MissionScene = kelvaro::MissionScene;

        float missionTravelTimeoutMin = 10.0f;  // seconds
        float missionTravelTimeoutMax = 15.0f;
        float fireFightDuration = 10.0f;
        float catRescueDuration = 5.0f;
        float heliFireFightDuration = 10.0f;
        float boatFireFightDuration = 10.0f;
        OrderedMap<MissionScene> idMissionSceneMap;
        RandomList<SceneryId> availableSceneries{SceneryId::Florida, SceneryId::Night,       SceneryId::City,
                                                 SceneryId::Forest,  SceneryId::Countryside, SceneryId::NYC,
                                                 SceneryId::Desert};
        std::vector<PoliceCarId> availablePoliceCars{PoliceCarId::Beetle,  PoliceCarId::Bus,     PoliceCarId::CompactBus,
                                                     PoliceCarId::Cruiser, PoliceCarId::SUV,     PoliceCarId::Jeep,
                                                     PoliceCarId::Bicycle, PoliceCarId::Segway, PoliceCarId::Bike};

        static Mission FromConfigService(const ConfigService& service);
    };

    HiddenObject hiddenObject;
    Mission mission;
};

}  // namespace kelvaro
