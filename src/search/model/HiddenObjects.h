#pragma once
// The search's shared model: every item that can be hidden, the set hidden in the station now
// (not found yet; the first entry is asked for next), the item asked for, and the ids of the
// items found last. One instance for the whole run, bound as a singleton; not saved: the set is
// drawn anew at every station start, the history lasts the run.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemRecord.h"

namespace kelvaro {

class HiddenObjects {
public:
    // The configured record; shared, so an item of the set is the very record of the configuration.
    using Item = ItemRecord;
    using ItemHandle = std::shared_ptr<Item>;

    std::vector<ItemHandle> availableItems;
    std::vector<ItemHandle> currentItems;
    // Keeps pointing at the found item after it has left the set, until the next item is taken.
    ItemHandle currentItem;
    // Oldest first.
    std::vector<std::string> itemHistory;

    // Whether `item` is still in the set (a found or dropped item is not).
    bool IsInCurrentItems(const ItemHandle& item) const {
        return item && std::find(currentItems.begin(), currentItems.end(), item) != currentItems.end();
    }
    // The item asked for now: the current item while it is still to be found, otherwise null.
    ItemHandle PendingItem() const { return IsInCurrentItems(currentItem) ? currentItem : nullptr; }
};

}  // namespace kelvaro
