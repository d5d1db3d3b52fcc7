/*
 * Builds the two halves of the configuration model from a loaded ConfigService. Each factory
 * starts from a default-constructed object, overwrites fields with the service's records and
 * settings, and returns it whole; an exception from a getter passes through, so no partly filled
 * object reaches the caller.
 */
#include "config/Configuration.h"

#include "config/ConfigService.h"
#include "platform/base/Log.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"Configuration"};

}  // namespace

Configuration::HiddenObject Configuration::HiddenObject::FromConfigService(const ConfigService& service) {
    HiddenObject h;
    h.rooms = service.GetRooms();
    h.items = service.GetItems();
    h.collections = service.GetCollections();
    h.drawProbabilities = service.GetDrawProbabilities();
    // A negative weight would corrupt the running totals of the weighted draw.
    for (std::int32_t& weight : h.drawProbabilities) {
        if (weight < 0) {
            LOG("HiddenObject").Warning("config/global: draw weight {0} is negative; using 0",
                                 weight);
            // Weights 70, -5, 30 become 70, 0, 30, so the running totals 70, 70, 100 never fall.
            weight = 0;
        }
    }
    h.amountItemsSpawnMin = service.GetGlobalInt("amountItemsSpawnMin", 5);
    h.amountItemsSpawnMax = service.GetGlobalInt("amountItemsSpawnMax", 5);
    h.timeoutMin = service.GetGlobalFloat("hiddenObjectTimeoutMin", 60.0f);
    h.timeoutMax = service.GetGlobalFloat("hiddenObjectTimeoutMax", 180.0f);
    h.itemHistoryLength = service.GetGlobalInt("hiddenObjectItemHistoryLength", 5);
    return h;
}

Configuration::Mission Configuration::Mission::FromConfigService(const ConfigService& service) {
    Mission m;
    // The second argument replaces the member initializer when the id is absent: here 15, not the
    // 10 given in the class.
    m.missionTravelTimeoutMin = service.GetGlobalFloat("missionTravelTimeoutMin", 15.0f);
    m.missionTravelTimeoutMax = service.GetGlobalFloat("missionTravelTimeoutMax", 15.0f);
    m.fireFightDuration = service.GetGlobalFloat("fireFightDuration", 10.0f);
    m.catRescueDuration = service.GetGlobalFloat("catRescueDuration", 5.0f);
    m.heliFireFightDuration = service.GetGlobalFloat("heliFireFightDuration", 10.0f);
    m.boatFireFightDuration = service.GetGlobalFloat("boatFireFightDuration", 10.0f);
    // The sceneries and police cars are not read from the service and keep their initial lists.
    m.idMissionSceneMap = service.GetMissionScenes();
    return m;
}

}  // namespace kelvaro
