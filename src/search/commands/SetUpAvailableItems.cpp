/*
 * Rebuilds the list that item sets are drawn from, so it has to run before a set is drawn.
 */
#include "search/commands/SetUpAvailableItems.h"

#include "config/Configuration.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "search/model/HiddenObjects.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SetupAvailableItems"};

}  // namespace

void SetUpAvailableItems::Inject(engine::Injector& in) {
    in.Get(hiddenObjects);
    in.Get(configuration);
}

void SetUpAvailableItems::Execute() {
    LOG("Execute").Info("Setting up available items ...");
    const Configuration::HiddenObject& config = configuration->hiddenObject;
    auto& available = hiddenObjects->availableItems;
    // Cleared first, so a repeated run does not list items twice, which would double their chance
    // in the draw.
    available.clear();
    for (const auto& [id, item] : config.items) {
        // An item of an unconfigured room is left out.
        if (item && config.rooms.Contains(item->roomId)) available.push_back(item);
    }
    LOG("Execute").Info("Added {0} items", available.size());
}

}  // namespace kelvaro
