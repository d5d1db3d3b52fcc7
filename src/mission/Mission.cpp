/*
 * Fills the driver and gangster pools from the character lists and keeps the short history of
 * caught gangsters.
 */
#include "mission/Mission.h"

#include "core/ids/CharacterAttributes.h"

namespace kelvaro {

Mission::Mission()
    : availablePoliceCarDrivers(CharacterAttributes::COPS_REGULAR), availableGangsters(CharacterAttributes::GANGSTERS) {}

void Mission::AddRecentGangster(CharacterId id) {
    gangstersCaught.push_back(id);
    // With five entries, a sixth catch removes the front one, the oldest. The same gangster caught
    // twice takes two places.
    while (gangstersCaught.size() > static_cast<std::size_t>(AMOUNT_RECENT_GANGSTERS))
        gangstersCaught.erase(gangstersCaught.begin());
    shouldSpawnNewGangster = true;
}

std::vector<std::string> Mission::recentLocationIds() const {
    std::vector<std::string> ids;
    ids.reserve(recentLocations.size());
    for (const MissionLocationData& location : recentLocations) ids.push_back(location.id);
    return ids;
}

}  // namespace kelvaro
