/*
 * Builds a small item search in code and then plays it as a child would, while counting the events
 * the search dispatches. Configure fills the configuration, MakeRoom builds the rooms' objects,
 * and MakeSearch sets the house's phase and creates the view. FindCurrentItem then takes the
 * model's current item, looks up its asker and its place through the view and the mediator's item
 * map, and touches them in turn. The lookups by room and by current item read `view`, so
 * MakeSearch has to run before them. The counters and the highlight list start afresh with each
 * ListenToTheSearch.
 */
#pragma once
// The game's own context with a small search built in code: rooms tagged "Room" with their
// hiding places (some inside containers) and an asker each, and the search's view; the
// configuration's rooms and items are replaced by the test's own where a test needs so.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../ui/screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "platform/framework/Dispatcher.h"
#include "search/CharacterItemAskerController.h"
#include "search/GhostItemAskerController.h"
#include "search/HiddenObjectLocation.h"
#include "search/HiddenObjectLocationContainer.h"
#include "search/HiddenObjectMediator.h"
#include "search/HiddenObjectRoomController.h"
#include "search/HiddenObjectView.h"
#include "search/model/HiddenObjects.h"
#include "state/UserState.h"
#include "station/house/House.h"
#include "station/rooms/RoomId.h"

namespace search_test {

using kelvaro::HiddenObjectSizeId;

// Input for Configure. `roomId` does double duty: it is stored on the item's record and also names
// the collection the item joins.
struct ItemSpec {
    std::string id;
    std::string roomId;
    HiddenObjectSizeId size = HiddenObjectSizeId::Small;
};

// One hiding place of a room; `inContainer` puts it inside a cupboard.
struct PlaceSpec {
    HiddenObjectSizeId size = HiddenObjectSizeId::Small;
    bool inContainer = false;
};

// Input for MakeRoom. The places are built in list order, and `ghost` chooses between the two
// kinds of asker.
struct RoomSpec {
    std::string id;
    std::vector<PlaceSpec> places;
    bool ghost = false;
};

class SearchFixture : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        // The base comes first because the handlers are added to the dispatcher of the context.
        ScreenSceneFixture::SetUp();
        ListenToTheSearch();
    }
    // Counts and records what the search dispatches, on the current context.
    void ListenToTheSearch() {
        // Dropping the old subscriptions first lets a test call this again, for example on a new
        // context, without events being counted twice.
        handlers.Clear();
        Count<kelvaro::EventId::SAVE_USER_STATE>(saves);
        Count<kelvaro::EventId::HO_ITEM_FOUND>(founds);
        Count<kelvaro::EventId::HO_SEARCH_STARTED>(searchesStarted);
        highlights.clear();
        handlers += dispatcher().AddHandler<kelvaro::EventId::ROOM_HIGHLIGHT>(
            [this](const std::string& room) { highlights.push_back(room); });
    }
    void TearDown() override {
        // The handlers were added to the context's dispatcher and write into this fixture, so they
        // go before the base is torn down.
        handlers.Clear();
        ScreenSceneFixture::TearDown();
    }

    engine::Dispatcher& dispatcher() { return context->dispatcher(); }
    kelvaro::Configuration::HiddenObject& config() { return Bound<kelvaro::Configuration>()->hiddenObject; }
    kelvaro::HiddenObjects* model() { return Bound<kelvaro::HiddenObjects>(); }
    kelvaro::UserState* user() { return Bound<kelvaro::UserState>(); }
    kelvaro::House* house() { return Bound<kelvaro::House>(); }

    // Restarts `counter` at 0 and adds one for each dispatch of Key. The handler keeps a
    // reference, so the counter has to live as long as the subscription; the fixture's own fields
    // do.
    template <kelvaro::EventId Key>
    void Count(int& counter) {
        counter = 0;
        handlers += dispatcher().AddHandler<Key>([&counter] { ++counter; });
    }

    // The configuration's rooms, items and collections become these (draw weights 1, 1, 1 and a
    // set of every item unless the test says otherwise).
    void Configure(const std::vector<std::string>& rooms, const std::vector<ItemSpec>& items) {
        // This is the bound configuration itself, not a copy, so the changes reach whatever reads
        // it through the same binding.
        auto& c = config();
        c.rooms.clear();
        c.items.clear();
        c.collections.clear();
        for (const std::string& id : rooms) {
            kelvaro::RoomData room;
            room.id = id;
            c.rooms.Set(id, room);
        }
        for (const ItemSpec& spec : items) {
            auto item = std::make_shared<kelvaro::ItemRecord>();
            item->id = spec.id;
            item->roomId = spec.roomId;
            item->size = spec.size;
            c.items.Set(spec.id, item);
            // The first item of a room creates its collection and later ones are appended, so a
            // collection keeps the order of `items`. With radio and torch both in "op",
            // collections["op"] is radio, torch.
            c.collections[spec.roomId].push_back(spec.id);
        }
        c.drawProbabilities = {1, 1, 1};
        // Equal bounds take chance out of the amount: three specs give 3 and 3, an empty list
        // gives 0 and 0. A test that wants a smaller draw changes them after this call.
        c.amountItemsSpawnMin = c.amountItemsSpawnMax = static_cast<int>(items.size());
    }

    // Gives the very handle the configuration holds, or a null handle for an id that was not
    // configured.
    kelvaro::HiddenObjects::ItemHandle Item(const std::string& id) {
        auto* item = config().items.Find(id);
        return item ? *item : nullptr;
    }
    // A null handle becomes "(null)" rather than being skipped, so the positions in the result
    // still match those in `items`.
    static std::vector<std::string> Ids(const std::vector<kelvaro::HiddenObjects::ItemHandle>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item ? item->id : "(null)");
        return ids;
    }

    // A room of the station as the hiding places' scene sets it up: the room's object tagged
    // "Room" with its RoomId, places (a container holds its place as a child), and an asker.
    engine::GameObject* MakeRoom(const RoomSpec& spec) {
        engine::GameObject* room = engine::GameObject::Create(spec.id);
        room->SetTag(kelvaro::HiddenObjectRoomController::ROOM_TAG);
        room->AddComponent<kelvaro::RoomId>()->id = spec.id;
        int n = 0;
        for (const PlaceSpec& place : spec.places) {
            // The number runs through all places of the room, in containers or not. If the second
            // place is in a container, it is Place1 inside CupboardPlace1.
            const std::string name = "Place" + std::to_string(n++);
            engine::Transform* parent = room->transform();
            kelvaro::HiddenObjectLocationContainer* container = nullptr;
            if (place.inContainer) {
                // The cupboard becomes the place's parent, which is the link ContainerOf follows
                // later. Its "Closed" and "Open" children have to exist by these names, since they
                // are looked up again further down without a null check.
                engine::GameObject* cupboard = engine::GameObject::Create("Cupboard" + name, parent);
                engine::GameObject::Create("Closed", cupboard->transform());
                engine::GameObject::Create("Open", cupboard->transform());
                parent = cupboard->transform();
                container = cupboard->AddComponent<kelvaro::HiddenObjectLocationContainer>();
            }
            engine::GameObject* object = engine::GameObject::Create(name, parent);
            engine::GameObject* trigger = engine::GameObject::Create("Touch", object->transform());
            engine::GameObject* content = engine::GameObject::Create("Default", object->transform());
            auto* location = object->AddComponent<kelvaro::HiddenObjectLocation>();
            location->size = place.size;
            location->touchTrigger = trigger;
            location->defaultItem = content;
            // Called by hand after the fields are filled, so that this call sees the size, the
            // trigger and the default item.
            location->Awake();
            // The container can only be wired now, because it needs the finished location. Its
            // state is set last, when both decorations and the location are in place.
            if (container) {
                container->closedDecoration = container->gameObject()->transform()->Find("Closed")->gameObject();
                container->openDecoration = container->gameObject()->transform()->Find("Open")->gameObject();
                container->hiddenObjectLocation = location;
                container->SetState(kelvaro::HiddenObjectLocationContainer::State::Active);
            }
        }
        engine::GameObject* asker = engine::GameObject::Create("Asker", room->transform());
        engine::GameObject* bubble = engine::GameObject::Create("Bubble", asker->transform());
        engine::GameObject* holder = engine::GameObject::Create("Item", bubble->transform());
        kelvaro::ItemAskerController* controller = nullptr;
        // Both kinds get the same bubble and item holder. The ghost also needs a body object, the
        // officer an idle controller, and each Awake here follows the setting of those fields.
        if (spec.ghost) {
            engine::GameObject* body = engine::GameObject::Create("Body", asker->transform());
            auto* ghost = asker->AddComponent<kelvaro::GhostItemAskerController>();
            ghost->itemContainer = holder;
            ghost->askForItemContainer = bubble;
            ghost->characterContainer = body;
            ghost->Awake();
            controller = ghost;
        } else {
            auto* idle = asker->AddComponent<kelvaro::IdleCharacterController>();
            idle->autostart = false;
            auto* officer = asker->AddComponent<kelvaro::CharacterItemAskerController>();
            officer->itemContainer = holder;
            officer->askForItemContainer = bubble;
            officer->idleCharacterController = idle;
            officer->Awake();
            controller = officer;
        }
        auto* roomController = room->AddComponent<kelvaro::HiddenObjectRoomController>();
        roomController->itemAsker = controller;
        // The asker is assigned after the component was added, so switching it off and on runs
        // OnEnable with the asker set and all places present.
        roomController->OnDisable();
        roomController->OnEnable();
        return room;
    }

    // The station's search view; its mediator registers at once and starts searching when the
    // house is in its search phase.
    kelvaro::HiddenObjectView* MakeSearch(kelvaro::House::State state = kelvaro::House::State::HiddenObject) {
        // The phase is set before the view exists, because the mediator decides by it whether to
        // start searching.
        house()->state = state;
        view = engine::GameObject::Create("HiddenObjects")->AddComponent<kelvaro::HiddenObjectView>();
        Frames(1);
        return view;
    }
    kelvaro::HiddenObjectMediator* mediator() { return MediatorOf<kelvaro::HiddenObjectMediator>(view); }

    // An id out of range, or a missing view, gives null. PlaceOfCurrent's -1 can therefore be
    // passed straight in.
    kelvaro::HiddenObjectLocation* Place(int id) {
        return view && id >= 0 && static_cast<std::size_t>(id) < view->locations.size() ? view->locations[id].Get()
                                                                                         : nullptr;
    }
    // The place where the model's current item lies, or -1.
    int PlaceOfCurrent() {
        // Handles are compared, not ids, so the map and the model have to refer to the same
        // record.
        for (const auto& [place, item] : mediator()->itemMap()) {
            if (item == model()->currentItem) return place;
        }
        return -1;
    }
    // Gives null for an unknown room and for a room entry that is empty. It reads `view` without a
    // check, so MakeSearch must have run.
    kelvaro::ItemAskerController* AskerOf(const std::string& roomId) {
        auto it = view->idRoomMap.find(roomId);
        return it == view->idRoomMap.end() || !it->second ? nullptr : it->second->itemAsker.Get();
    }
    // Looks at the direct parent only, which is where MakeRoom puts a cupboard. A place standing
    // straight in the room has the room as parent and gives null.
    static kelvaro::HiddenObjectLocationContainer* ContainerOf(kelvaro::HiddenObjectLocation* place) {
        engine::Transform* parent = place ? place->transform()->parent() : nullptr;
        return parent ? parent->gameObject()->GetComponent<kelvaro::HiddenObjectLocationContainer>() : nullptr;
    }
    // Takes the view as an argument, so it can also count on a view other than the fixture's own.
    // Empty entries in `locations` are skipped.
    static int TouchablePlaces(kelvaro::HiddenObjectView* v) {
        return static_cast<int>(std::count_if(v->locations.begin(), v->locations.end(),
                                              [](const auto& p) { return p && p->touchIsActive; }));
    }

    // What the child does for one item: touch the asker, open the container if needed, touch the place.
    void FindCurrentItem() {
        // The handle is copied, so the messages below name the item that was current at the start,
        // even if the touches change the model.
        const auto item = model()->currentItem;
        // A failed ASSERT leaves only this helper, not the test that called it; a test that must
        // stop too has to check HasFatalFailure.
        ASSERT_TRUE(item);
        kelvaro::ItemAskerController* asker = AskerOf(item->roomId);
        ASSERT_NE(asker, nullptr) << item->roomId;
        asker->OnClick();
        // The ghost waits before it reports the search, so time has to pass before its place can
        // be expected to take touches.
        if (dynamic_cast<kelvaro::GhostItemAskerController*>(asker)) Seconds(4.0f);
        kelvaro::HiddenObjectLocation* place = Place(PlaceOfCurrent());
        ASSERT_NE(place, nullptr) << item->id;
        // Only a closed container is touched; one that is already open needs no step here.
        if (auto* container = ContainerOf(place); container && !container->isOpen()) container->OnTouch();
        // Checked before the direct call to OnTouched, so an item whose place takes no touches
        // fails here instead of counting as found.
        ASSERT_TRUE(place->touchIsActive) << item->id;
        place->OnTouched();
    }

    // Null until MakeSearch has run; a second MakeSearch makes it point to the newer view.
    kelvaro::HiddenObjectView* view = nullptr;
    int saves = 0;
    int founds = 0;
    int searchesStarted = 0;
    // Room ids in the order they were dispatched, repeats included.
    std::vector<std::string> highlights;
    engine::Subscriptions handlers;
};

}  // namespace search_test
