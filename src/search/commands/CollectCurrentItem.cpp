/*
 * Books the current item, then brings the shared search state in line with it. The item goes into
 * the user's collection first, because the completeness check has to count it; then it leaves the
 * set and enters the history, and the save is requested last. The current item itself is not
 * replaced, so another has to be taken before the next run.
 */
#include "search/commands/CollectCurrentItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "search/model/HiddenObjects.h"
#include "state/UserState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CollectCurrentItem"};

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void CollectCurrentItem::Inject(engine::Injector& in) {
    in.Get(hiddenObjects);
    in.Get(configuration);
    in.Get(userState);
}

void CollectCurrentItem::Execute() {
    LOG("Execute").Info("Collecting current item");
    // This copy of the handle keeps the record alive, and with it the collectionId reference
    // below, whatever happens to the lists.
    const HiddenObjects::ItemHandle item = hiddenObjects->currentItem;
    if (!item) {
        LOG("Execute").Warning("No current item to collect");
        return;
    }
    const std::string& collectionId = item->roomId;
    userState->AddItemToCollection(item->id, collectionId);

    auto collection = std::find_if(userState->collections.begin(), userState->collections.end(),
                                   [&](const UserState::Collection& c) { return c.id == collectionId; });
    const std::vector<std::string>* members = configuration->hiddenObject.collections.Find(collectionId);
    // The test for an empty member list matters: all_of is true for an empty range, so such a
    // collection would go up a level with each item.
    if (collection != userState->collections.end() && members && !members->empty()) {
        const bool complete = std::all_of(members->begin(), members->end(),
                                          [&](const std::string& id) { return Holds(collection->collectedItems, id); });
        if (complete) {
            // At the top level the number stays put, but the list is still emptied, so collecting
            // starts over there too.
            collection->upgradeLevel = std::min(collection->upgradeLevel + 1, UserState::MAX_UPGRADE_LEVEL);
            collection->collectedItems.clear();
            LOG("Execute").Info("Upgraded collection id={0} to level={1}", collectionId, collection->upgradeLevel);
        }
    }

    auto& set = hiddenObjects->currentItems;
    // Handles are compared by the record they point to; an item that is not in the set leaves it
    // unchanged.
    set.erase(std::remove(set.begin(), set.end(), item), set.end());

    auto& history = hiddenObjects->itemHistory;
    history.push_back(item->id);
    // With a length of 2 and a history of a, b, collecting c gives a, b, c and then drops a. A
    // length of zero or below keeps the history empty.
    const auto length = static_cast<std::size_t>(std::max(configuration->hiddenObject.itemHistoryLength, 0));
    while (history.size() > length) history.erase(history.begin());

    dispatcher->Dispatch<EventId::SAVE_USER_STATE>();
}

}  // namespace kelvaro
