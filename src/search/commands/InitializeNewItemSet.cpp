/*
 * Draws the next set in three steps: filter the available items against the history, give each
 * remaining one a weight from its collection's level, then pick by weight without replacement. The
 * available items must have been listed beforehand, otherwise the set ends up empty. The result
 * replaces the shared set; the current item is left alone and has to be taken from the new set
 * separately.
 */
#include "search/commands/InitializeNewItemSet.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "config/Configuration.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/framework/Injector.h"
#include "state/UserState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"InitializeNewItemSet"};

// Seeded with every other generator, so that a run with --seed draws the same sets; each run of
// the command takes a fresh generator from it.
engine::SeededGenerator& Seeds() {
    static engine::SeededGenerator generator("InitializeNewItemSet.rng");
    return generator;
}

std::uint32_t Below(std::mt19937& random, std::uint32_t bound) {
    // Rejection keeps the draw uniform and the same on every standard library.
    if (bound <= 1) return 0;
    // The limit is a multiple of the bound, so each remainder is equally likely below it. For a
    // bound of 10 it is 4294967290, and the six values from there up are drawn again; keeping them
    // would favour the low remainders.
    const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % bound);
    std::uint32_t r = 0;
    do {
        r = static_cast<std::uint32_t>(random());
    } while (r >= limit);
    return r % bound;
}

}  // namespace

void InitializeNewItemSet::Inject(engine::Injector& in) {
    in.Get(hiddenObjects);
    in.Get(configuration);
    in.Get(userState);
}

std::vector<HiddenObjects::ItemHandle> InitializeNewItemSet::DrawWeighted(
    std::vector<HiddenObjects::ItemHandle> candidates, std::vector<std::int32_t> weights, int count,
    std::mt19937& random) {
    std::vector<HiddenObjects::ItemHandle> drawn;
    // Candidates and weights are parallel lists, taken by value so that they can shrink here
    // without touching the caller's.
    while (static_cast<int>(drawn.size()) < count && !candidates.empty()) {
        std::int64_t total = 0;
        for (std::int32_t w : weights) total += std::max<std::int32_t>(w, 0);
        if (total <= 0) break;
        const auto r = static_cast<std::int64_t>(Below(random, static_cast<std::uint32_t>(std::min<std::int64_t>(total, 0xFFFFFFFF))));
        std::int64_t running = 0;
        std::size_t pick = 0;
        // Walks the running sum until it passes r. Weights 5, 0, 3 total 8: r from 0 to 4 picks
        // the first, 5 to 7 the third, and the zero weight is never picked. Since r is below the
        // total, the loop stops at a valid index.
        for (; pick < candidates.size(); ++pick) {
            running += std::max<std::int32_t>(weights[pick], 0);
            if (running > r) break;
        }
        drawn.push_back(candidates[pick]);
        // Both lists must lose the same index, or later draws would use another item's weight.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return drawn;
}

void InitializeNewItemSet::Execute() {
    LOG("Execute").Info("Initializing new item set");
    hiddenObjects->currentItems.clear();
    const Configuration::HiddenObject& config = configuration->hiddenObject;
    const auto& history = hiddenObjects->itemHistory;

    std::vector<HiddenObjects::ItemHandle> candidates;
    for (const auto& item : hiddenObjects->availableItems) {
        if (std::find(history.begin(), history.end(), item->id) == history.end()) candidates.push_back(item);
    }
    // When the history covers all available items, repeats are accepted rather than hiding
    // nothing.
    if (candidates.empty()) {
        LOG("Execute").Error("Failed to filter items with history. Using all items instead.");
        candidates = hiddenObjects->availableItems;
    }

    std::vector<std::int32_t> weights;
    weights.reserve(candidates.size());
    for (const auto& item : candidates) {
        const std::int32_t level = std::clamp(userState->GetCollectionUpgradeLevel(item->roomId), 0, 2);
        const auto index = static_cast<std::size_t>(level);
        // A level without a configured probability gets weight 0, so its items are not drawn.
        weights.push_back(index < config.drawProbabilities.size() ? config.drawProbabilities[index] : 0);
    }

    std::mt19937 random(static_cast<std::uint32_t>(Seeds().engine()()));
    // A minimum of 3 and a maximum of 6 give 3, 4 or 5 items. The set can still be smaller if
    // fewer candidates have a weight above 0.
    const int low = config.amountItemsSpawnMin;
    const int high = config.amountItemsSpawnMax;
    // The upper bound is exclusive; equal bounds give exactly that many.
    const int size = high > low ? low + static_cast<int>(Below(random, static_cast<std::uint32_t>(high - low))) : low;
    hiddenObjects->currentItems = DrawWeighted(std::move(candidates), std::move(weights), size, random);
}

}  // namespace kelvaro
