/*
 * Keeps one process-wide table that gives layer names lasting integer ids and a separate,
 * replaceable drawing rank. An id is a position in `names`, which only grows, so ids already
 * handed out survive a new order. Lookups by name search the current order, while lookups by id
 * reach dropped names too.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace engine {
namespace {
constexpr std::string_view DEFAULT_NAME = "Default";
}

const std::string& SortingLayer::name() const { return SortingLayers::Name(id); }

std::string SortingLayers::ListNames() {
    std::string names;
    for (const std::string& name : order()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

const std::vector<std::string>& SortingLayers::DefaultOrder() {
    static const std::vector<std::string> order = {"Background", "Default", "Foreground", "Overlay", "UI"};
    return order;
}

SortingLayers::Data& SortingLayers::State() {
    static Data data = [] {
        Data d;
        // Entered before the default order is applied, so Default takes id 0; otherwise Background
        // would. `Apply` gets `d` directly because calling `State()` here would re-enter its own
        // initialisation.
        d.names.emplace_back(DEFAULT_NAME);
        Apply(d, DefaultOrder());
        return d;
    }();
    return data;
}

void SortingLayers::SetOrder(const std::vector<std::string>& order) { Apply(State(), order); }

// Empty and repeated names are skipped, and a missing Default goes first. After the default order,
// {"UI", "Fog"} becomes Default, UI, Fog: UI keeps id 4, Fog gets 5, and `rankById` is {0, 3, 3,
// 3, 1, 2}.
void SortingLayers::Apply(Data& d, const std::vector<std::string>& order) {
    std::vector<std::string> listed;
    for (const std::string& name : order) {
        if (name.empty() || std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
        listed.push_back(name);
    }
    if (std::find(listed.begin(), listed.end(), DEFAULT_NAME) == listed.end()) {
        listed.insert(listed.begin(), std::string(DEFAULT_NAME));
    }
    for (const std::string& name : listed) {
        if (std::find(d.names.begin(), d.names.end(), name) == d.names.end()) d.names.push_back(name);
    }
    // Names no longer listed share the rank just past the last listed one.
    d.rankById.assign(d.names.size(), static_cast<int>(listed.size()));
    for (std::size_t rank = 0; rank < listed.size(); ++rank) {
        const auto id = std::find(d.names.begin(), d.names.end(), listed[rank]) - d.names.begin();
        d.rankById[static_cast<std::size_t>(id)] = static_cast<int>(rank);
    }
    d.order = std::move(listed);
}

int SortingLayers::Find(std::string_view name) {
    const Data& d = State();
    // A dropped name still has an id, but counts as unknown here.
    if (std::find(d.order.begin(), d.order.end(), name) == d.order.end()) return -1;
    return static_cast<int>(std::find(d.names.begin(), d.names.end(), name) - d.names.begin());
}

int SortingLayers::IdOrDefault(std::string_view name, std::string_view context) {
    const int id = Find(name);
    if (id >= 0) return id;
    Log::Warning("[SortingLayers] Unknown sorting layer '{0}' on {1}; drawing it in Default", name, context);
    return DEFAULT_ID;
}

const std::string& SortingLayers::Name(int id) {
    const Data& d = State();
    if (id < 0 || static_cast<std::size_t>(id) >= d.names.size()) return d.names[DEFAULT_ID];
    return d.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
