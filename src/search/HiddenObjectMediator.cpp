/*
 * Runs a repeating search: a drawn set is hidden, one item is asked for, its place becomes
 * touchable, and the find leads to the next item. _state gates each step, so reports and touches
 * that come out of turn are ignored, and _itemMap links places to items. Drawing, choosing and
 * collecting are requested through events, and the results are then read back from hiddenObjects,
 * so those handlers must have done their work when Dispatch returns.
 */
#include "search/HiddenObjectMediator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "core/utils/ListExtensions.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "state/UserState.h"
#include "station/house/House.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HiddenObjectMediator"};
// The search's steps log under the station's name, as they always have.
constexpr engine::LogTag HOUSE_LOG{"HouseMediator"};

}  // namespace

void HiddenObjectMediator::Inject(engine::Injector& in) {
    in.Get(house);
    in.Get(configuration);
    in.Get(hiddenObjects);
    in.Get(userState);
    in.Get(uiState);
}

void HiddenObjectMediator::OnRegister() {
    // Connected before the first search can start below, so no report from the view is missed.
    if (HiddenObjectView* v = view.Get()) {
        subscriptions += v->onSearchStarted.Connect([this] { OnSearchStarted(); });
        subscriptions += v->onLocationTouched.Connect([this](std::int32_t id) { OnLocationTouched(id); });
    }
    Listen<EventId::HOUSE_STATE_UPDATED>(&HiddenObjectMediator::OnHouseStateUpdated);
    InitializeGame();
    // A station already searching starts at once.
    OnHouseStateUpdated();
}

void HiddenObjectMediator::InitializeGame() {
    // Rooms come first, because InitializeHiddenObjects reads the places from the view.
    if (HiddenObjectView* v = view.Get()) v->SetUpRooms(configuration->hiddenObject.rooms);
    dispatcher->Dispatch<EventId::HO_SET_UP_AVAILABLE_ITEMS>();
    dispatcher->Dispatch<EventId::HO_INITIALIZE_NEW_ITEM_SET>();
    InitializeHiddenObjects();
}

void HiddenObjectMediator::OnHouseStateUpdated() {
    // House updates may arrive during a search; the second test keeps them from asking again.
    if (house->state == House::State::HiddenObject && !isSearchRunning()) StartSearchForNextItem();
}

void HiddenObjectMediator::StartSearchForNextItem() {
    HOUSE_LOG("StartSearchForNextItem").Info("Starting new search");
    dispatcher->Dispatch<EventId::HO_SET_NEW_CURRENT_ITEM>();
    // An empty set keeps the item found last as the current one: asking for it again would send
    // the child after something that is no longer hidden anywhere.
    const HiddenObjects::ItemHandle item = hiddenObjects->PendingItem();
    if (!item) {
        LOG("StartSearchForNextItem").Warning("No item left to search for; the search waits for the next station visit");
        // With None, a later house update can try again.
        _state = State::None;
        return;
    }
    if (HiddenObjectView* v = view.Get()) v->AskForItem(item->id, item->roomId);
    _state = State::AskedToSearch;
}

std::int32_t HiddenObjectMediator::LocationOf(const HiddenObjects::ItemHandle& item) const {
    if (!item) return -1;
    for (const auto& [place, hidden] : _itemMap) {
        // The map is keyed by place, so this is a linear search. Items match by id, so a different
        // handle to the same item is found too.
        if (hidden && hidden->id == item->id) return place;
    }
    return -1;
}

void HiddenObjectMediator::OnSearchStarted() {
    HOUSE_LOG("OnSearchStarted").Info("Search started");
    // Accepting a report moves the state to Searching, so a repeated one is turned away here.
    if (_state != State::AskedToSearch) {
        LOG("OnSearchStarted").Warning("Ignored: the search is {0}, nobody asked", _state);
        return;
    }
    const HiddenObjects::ItemHandle item = hiddenObjects->PendingItem();
    const std::int32_t place = LocationOf(item);
    // LocationOf also gives -1 for a null item, so item can be dereferenced below this test.
    if (place < 0) {
        LOG("OnSearchStarted").Warning("Ignored: no location holds the current item {0}",
                                       item ? item->id : std::string("(none)"));
        return;
    }
    HiddenObjectView* v = view.Get();
    if (v) v->SetLocationActive(place);
    dispatcher->Dispatch<EventId::HO_SEARCH_STARTED>();
    const auto& locations = v ? v->GetLocations() : std::vector<LocationData>{};
    // The item's own room is only the fallback: an item of room A hidden in a place of room B
    // highlights B.
    std::string roomId = item->roomId;
    for (const LocationData& data : locations) {
        if (data.id == place) roomId = data.roomId;
    }
    dispatcher->Dispatch<EventId::ROOM_HIGHLIGHT>(roomId);
    _state = State::Searching;
}

void HiddenObjectMediator::OnLocationTouched(std::int32_t id) {
    HOUSE_LOG("OnLocationTouched").Info("Location touched id={0}", id);
    if (_state != State::Searching) return;
    // Uses find because operator[] would add an empty entry for an unknown id.
    const auto hidden = _itemMap.find(id);
    if (hidden == _itemMap.end() || !hidden->second) return;
    const HiddenObjects::ItemHandle current = hiddenObjects->currentItem;
    // Entries of items already found stay in the map until the next set is hidden, so the id must
    // match the current item.
    if (current && hidden->second->id == current->id) CurrentItemFound();
}

void HiddenObjectMediator::CurrentItemFound() {
    const HiddenObjects::ItemHandle item = hiddenObjects->currentItem;
    HOUSE_LOG("CurrentItemFound").Info("Item found id={0}", item ? item->id : std::string());
    dispatcher->Dispatch<EventId::HO_COLLECT_CURRENT_ITEM>();
    dispatcher->Dispatch<EventId::HO_ITEM_FOUND>();
    if (HiddenObjectView* v = view.Get()) {
        v->SetAllLocationsInactive();
        v->ClearAskForItem();
    }
    if (house->state != House::State::HiddenObject) return;
    // The collect event above is expected to have taken the found item out of the set; an empty
    // set is refilled and hidden before the next request.
    if (hiddenObjects->currentItems.empty()) {
        dispatcher->Dispatch<EventId::HO_INITIALIZE_NEW_ITEM_SET>();
        InitializeHiddenObjects();
    }
    _state = State::None;
    StartSearchForNextItem();
}

void HiddenObjectMediator::InitializeHiddenObjects() {
    _itemMap.clear();
    HiddenObjectView* v = view.Get();
    // Old items leave their places before the new ones are put in.
    if (v) v->ResetLocations();
    std::vector<LocationData> free = v ? v->GetLocations() : std::vector<LocationData>{};
    ListExtensions::Shuffle(free);

    auto& items = hiddenObjects->currentItems;
    if (free.size() < items.size()) {
        LOG("InitializeHiddenObjects")
            .Warning("Not enough locations ({0}) to hide all objects ({1}) -> Removing extra items", free.size(),
                     items.size());
        // Cuts from the end of the shared set: with 5 places and 7 items the last 2 go. Without a
        // view there are no places and the set becomes empty.
        items.resize(free.size());
    }

    std::vector<HiddenObjects::ItemHandle> unplaced;
    for (const auto& item : items) {
        // The smallest free place that fits; among places of one size the shuffle decides.
        auto best = free.end();
        // With free sizes 1, 3, 2 and an item of size 2, the 1 is skipped, 3 becomes best and 2
        // then replaces it. The strict comparison keeps the first of equal sizes.
        for (auto it = free.begin(); it != free.end(); ++it) {
            if (it->size < item->size) continue;
            if (best == free.end() || it->size < best->size) best = it;
        }
        if (best == free.end()) {
            LOG("InitializeHiddenObjects").Warning("Failed to find location for item={0} size={1}", item->id, item->size);
            // Only noted here, since erasing from items would break the loop running over it.
            unplaced.push_back(item);
            continue;
        }
        if (v) v->SetItem(best->id, item->id);
        _itemMap[best->id] = item;
        LOG("InitializeHiddenObjects").Info("Hiding {0} in {1}", item->id, best->id);
        // Each place takes one item. The erase invalidates best, so its id is read before this.
        free.erase(best);
    }

    if (unplaced.empty()) return;
    // An item without a place must leave the set: if asked for, OnSearchStarted would find no
    // location and the search could not go on.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const HiddenObjects::ItemHandle& item) {
                                   return std::find(unplaced.begin(), unplaced.end(), item) != unplaced.end();
                               }),
                items.end());
    // The current item may be one of those just removed, so another is requested.
    if (std::find(unplaced.begin(), unplaced.end(), hiddenObjects->currentItem) != unplaced.end()) {
        dispatcher->Dispatch<EventId::HO_SET_NEW_CURRENT_ITEM>();
    }
}

}  // namespace kelvaro
