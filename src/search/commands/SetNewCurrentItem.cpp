/*
 * Points the current item at the front of the shared set without removing it, so the item counts
 * as pending until it is collected. The set must be drawn first, and repeated runs give the same
 * item until the set changes.
 */
#include "search/commands/SetNewCurrentItem.h"

#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "search/model/HiddenObjects.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"DrawNewCurrentItem"};

}  // namespace

void SetNewCurrentItem::Inject(engine::Injector& in) { in.Get(hiddenObjects); }

void SetNewCurrentItem::Execute() {
    LOG("Execute").Info("Drawing new current item");
    if (hiddenObjects->currentItems.empty()) {
        LOG("Execute").Warning("Failed to draw new item, no currentItems available");
        return;
    }
    hiddenObjects->currentItem = hiddenObjects->currentItems.front();
}

}  // namespace kelvaro
