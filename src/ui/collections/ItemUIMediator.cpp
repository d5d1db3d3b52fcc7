/*
 * Connects the search events to the item display: a started search shows the model's current item
 * by its id, and a found item empties the view. The model must be injected before the first search
 * event, because its pointer is used unchecked.
 */
#include "ui/collections/ItemUIMediator.h"

#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "search/model/HiddenObjects.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ItemUIMediator"};

}  // namespace

void ItemUIMediator::Inject(engine::Injector& in) { in.Get(hiddenObjects); }

void ItemUIMediator::OnRegister() {
    Listen<EventId::HO_SEARCH_STARTED>(&ItemUIMediator::OnSearchStarted);
    Listen<EventId::HO_ITEM_FOUND>(&ItemUIMediator::OnItemFound);
}

void ItemUIMediator::OnSearchStarted() {
    ItemUIView* v = view.Get();
    if (!v) return;
    const HiddenObjects::ItemHandle& item = hiddenObjects->currentItem;
    // Without an item the view is left as it was.
    if (!item) {
        LOG("OnSearchStarted").Warning("A search started without a current item");
        return;
    }
    v->ShowItem(item->id);
}

void ItemUIMediator::OnItemFound() {
    if (ItemUIView* v = view.Get()) v->ResetContent();
}

}  // namespace kelvaro
