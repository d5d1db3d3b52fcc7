#pragma once
// The mission that is about to run or is running: the selected scenery, police car, driver,
// gangster and getaway car, the histories that keep successive missions varied, and the gangsters
// recently caught (who sit in the station's cells). One instance for the whole run; never saved.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "core/utils/RandomList.h"
#include "mission/MissionLocationData.h"

namespace kelvaro {

class Mission {
public:
    static constexpr std::int32_t AMOUNT_RECENT_GANGSTERS = 5;

    std::vector<MissionLocationData> recentLocations;  // oldest first
    PoliceCarId selectedPoliceCar = PoliceCarId::Cruiser;
    SceneryId selectedScenery = SceneryId::NYC;
    CharacterId selectedPoliceCarDriver = CharacterId::Pam;
    CharacterId selectedMissionGangster = CharacterId::None;
    GangsterCarId selectedGangsterCar = GangsterCarId::Truck;
    RandomList<CharacterId> availablePoliceCarDrivers;
    RandomList<CharacterId> availableGangsters;
    RandomList<GangsterCarId> availableGangsterCars{GangsterCarId::Buick, GangsterCarId::Chevy, GangsterCarId::Truck,
                                                    GangsterCarId::Van};
    std::vector<CharacterId> gangstersCaught;  // oldest first, at most AMOUNT_RECENT_GANGSTERS
    bool shouldSpawnNewGangster = false;

    Mission();

    // Appends a caught gangster, drops the oldest beyond the capacity and asks the next mission
    // set-up for a new gangster.
    void AddRecentGangster(CharacterId id);

    std::vector<std::string> recentLocationIds() const;
};

}  // namespace kelvaro
