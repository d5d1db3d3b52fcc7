// The search in a small station built in code: the drawn set hidden by size, the officer of the
// item's room asking, only the item's place answering once the child has accepted, the find
// booked and the next item asked for, a new set when the set is used up, and the empty set that
// leaves the search idle.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SearchFixture.h"
#include "platform/base/Random.h"

using namespace kelvaro;
using search_test::ItemSpec;
using search_test::PlaceSpec;
using search_test::RoomSpec;
using Size = HiddenObjectSizeId;

namespace {

class HidingTest : public search_test::SearchFixture {
protected:
    // Where each item went: item id to the size of its place.
    std::map<std::string, Size> Placement() {
        std::map<std::string, Size> out;
        for (const auto& [place, item] : mediator()->itemMap()) out[item->id] = Place(place)->size;
        return out;
    }
};

TEST_F(HidingTest, EachItemGoesIntoTheSmallestFreePlaceThatFits) {
    struct Case {
        const char* name;
        std::vector<Size> places;
        std::vector<ItemSpec> items;
        std::map<std::string, Size> placed;  // the place's size of each item that is placed
        std::size_t placedCount;             // the set's order is the draw's: which are dropped is drawn
        const char* warning;
    };
    const Case cases[] = {
        {"medium and small", {Size::Small, Size::Medium, Size::Large},
         {{"m", "r", Size::Medium}, {"s", "r", Size::Small}}, {{"m", Size::Medium}, {"s", Size::Small}}, 2, nullptr},
        {"small in large", {Size::Large, Size::Large}, {{"s", "r", Size::Small}}, {{"s", Size::Large}}, 1, nullptr},
        {"two places, three items", {Size::Large, Size::Large},
         {{"a", "r", Size::Small}, {"b", "r", Size::Small}, {"c", "r", Size::Small}},
         {{"a", Size::Large}, {"b", Size::Large}, {"c", Size::Large}}, 2,
         "[HiddenObjectMediator::InitializeHiddenObjects] Not enough locations (2) to hide all objects (3) -> Removing extra items"},
        {"large item, small place", {Size::Small}, {{"l", "r", Size::Large}}, {}, 0,
         "[HiddenObjectMediator::InitializeHiddenObjects] Failed to find location for item=l size=Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Configure({"r"}, c.items);
        std::vector<PlaceSpec> places;
        for (Size s : c.places) places.push_back({s, false});
        MakeRoom({"r", places});
        MakeSearch();
        const auto placement = Placement();
        EXPECT_EQ(placement.size(), c.placedCount);
        for (const auto& [id, size] : placement) {
            ASSERT_TRUE(c.placed.count(id)) << id;
            EXPECT_EQ(size, c.placed.at(id)) << id;
            EXPECT_TRUE(model()->IsInCurrentItems(Item(id))) << id;
        }
        EXPECT_EQ(model()->currentItems.size(), c.placedCount);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
        // What was placed is logged with its place, and every set item lies somewhere.
        for (const auto& item : model()->currentItems) {
            EXPECT_TRUE(log.Contains("[HiddenObjectMediator::InitializeHiddenObjects] Hiding " + item->id + " in "));
        }
    }
}

TEST_F(HidingTest, AmongPlacesOfOneSizeTheShuffleDecides) {
    std::set<int> used;
    for (std::uint32_t seed = 1; seed <= 20 && used.size() < 2; ++seed) {
        TearDown();
        SetUp();
        engine::Random::SetMasterSeed(seed);
        Configure({"r"}, {{"s", "r", Size::Small}});
        MakeRoom({"r", {{Size::Large}, {Size::Large}}});
        MakeSearch();
        ASSERT_EQ(mediator()->itemMap().size(), 1u);
        used.insert(mediator()->itemMap().begin()->first);
    }
    EXPECT_EQ(used, (std::set<int>{0, 1}));
}

TEST_F(HidingTest, ACurrentItemWithoutAPlaceIsReplacedAtOnce) {
    Configure({"r"}, {{"big", "r", Size::Large}, {"small", "r", Size::Small}});
    model()->currentItem = Item("big");  // asked for on the last visit, drawn again now
    MakeRoom({"r", {{Size::Small}, {Size::Small}}});
    MakeSearch();
    EXPECT_FALSE(model()->IsInCurrentItems(Item("big")));
    EXPECT_EQ(model()->currentItem, Item("small"));
    EXPECT_TRUE(log.Contains("[CharacterItemAskerController::AskForItem] Getting attention item=small"));
    EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::AskedToSearch);
}

TEST_F(HidingTest, TheOfficerOfTheItemsRoomAsksAndOnlyItsPlaceAnswersAfterTheTouch) {
    // The item belongs to "desk" but only "hall" has a place: the desk's officer asks, the hall is hinted.
    Configure({"desk", "hall"}, {{"pen", "desk", Size::Small}});
    MakeRoom({"desk", {}});
    MakeRoom({"hall", {{Size::Small}, {Size::Small}}});
    MakeSearch();
    ASSERT_EQ(mediator()->state(), HiddenObjectMediator::State::AskedToSearch);
    EXPECT_TRUE(log.Contains("[HouseMediator::StartSearchForNextItem] Starting new search"));
    EXPECT_TRUE(log.Contains("[HiddenObjectRoomController::AskForItem] id=desk"));
    EXPECT_TRUE(log.Contains("[CharacterItemAskerController::AskForItem] Getting attention item=pen"));
    const int target = PlaceOfCurrent();
    ASSERT_GE(target, 0);

    // Touched before the officer: nothing answers, and a touch only logs.
    EXPECT_EQ(TouchablePlaces(view), 0);
    Place(target)->OnTouched();
    EXPECT_TRUE(log.Contains("[HouseMediator::OnLocationTouched] Location touched id=" + std::to_string(target)));
    EXPECT_EQ(founds, 0);

    AskerOf("desk")->OnClick();
    EXPECT_TRUE(log.Contains("[HouseMediator::OnSearchStarted] Search started"));
    EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::Searching);
    EXPECT_EQ(searchesStarted, 1);
    EXPECT_EQ(highlights, (std::vector<std::string>{"hall"}));
    EXPECT_TRUE(Place(target)->touchIsActive);
    EXPECT_EQ(TouchablePlaces(view), 1);

    // The other place holds nothing of the search: its touch is not a find.
    Place(1 - target)->OnTouched();
    EXPECT_EQ(founds, 0);
    Place(target)->OnTouched();
    EXPECT_TRUE(log.Contains("[HouseMediator::CurrentItemFound] Item found id=pen"));
    EXPECT_EQ(founds, 1);
    EXPECT_EQ(user()->GetCollectionUpgradeLevel("desk"), 1);  // the whole collection of one
}

TEST_F(HidingTest, AContainerOpensAndClosesWithItsSoundsButStaysOpenOnTheTarget) {
    Configure({"r"}, {{"a", "r", Size::Medium}});
    MakeRoom({"r", {{Size::Small, true}, {Size::Medium, true}}});
    MakeSearch();
    HiddenObjectLocation* target = Place(PlaceOfCurrent());
    HiddenObjectLocation* other = Place(1 - PlaceOfCurrent());
    ASSERT_TRUE(target && other);
    HiddenObjectLocationContainer* withTarget = ContainerOf(target);
    HiddenObjectLocationContainer* empty = ContainerOf(other);
    EXPECT_FALSE(target->gameObject()->activeSelf());  // closed: the place inside is hidden

    // Before the request is accepted every cupboard opens and closes again.
    for (HiddenObjectLocationContainer* cupboard : {withTarget, empty}) {
        log.Clear();
        cupboard->OnTouch();
        EXPECT_TRUE(cupboard->isOpen());
        EXPECT_TRUE(log.Contains("Requested to play ClosetDoorOpen"));
        cupboard->OnTouch();
        EXPECT_FALSE(cupboard->isOpen());
        EXPECT_TRUE(log.Contains("Requested to play ClosetDoorClose"));
    }

    AskerOf("r")->OnClick();
    withTarget->OnTouch();
    ASSERT_TRUE(withTarget->isOpen());
    EXPECT_TRUE(target->gameObject()->activeSelf());
    log.Clear();
    withTarget->OnTouch();  // refused: the child is to take the item
    EXPECT_TRUE(withTarget->isOpen());
    EXPECT_FALSE(log.Contains("ClosetDoorClose"));
    empty->OnTouch();
    empty->OnTouch();
    EXPECT_FALSE(empty->isOpen());
    EXPECT_TRUE(log.Contains("Requested to play ClosetDoorClose"));

    target->OnTouched();
    EXPECT_EQ(founds, 1);
}

TEST_F(HidingTest, TheLastItemOfASetDrawsTheNextSetAndAsksInTheSameFrame) {
    Configure({"r"}, {{"a", "r"}, {"b", "r"}, {"c", "r"}, {"d", "r"}});
    config().amountItemsSpawnMin = config().amountItemsSpawnMax = 2;
    config().itemHistoryLength = 2;
    MakeRoom({"r", {{Size::Small}, {Size::Small}, {Size::Small}, {Size::Small}}});
    MakeSearch();
    const std::vector<std::string> first = Ids(model()->currentItems);
    ASSERT_EQ(first.size(), 2u);
    FindCurrentItem();
    EXPECT_EQ(model()->currentItems.size(), 1u);
    EXPECT_EQ(model()->currentItem->id, first[1]);
    log.Clear();
    FindCurrentItem();  // no frame runs between the find and the checks
    EXPECT_TRUE(log.Contains("[InitializeNewItemSet::Execute] Initializing new item set"));
    ASSERT_EQ(model()->currentItems.size(), 2u);
    for (const auto& item : model()->currentItems) {
        EXPECT_NE(item->id, first[0]);  // both found items are in the history
        EXPECT_NE(item->id, first[1]);
    }
    EXPECT_EQ(mediator()->itemMap().size(), 2u);
    EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::AskedToSearch);
    EXPECT_EQ(model()->currentItem, model()->currentItems.front());
    EXPECT_TRUE(log.Contains("Getting attention item=" + model()->currentItem->id));
    EXPECT_EQ(founds, 2);
    EXPECT_EQ(saves, 2);
}

TEST_F(HidingTest, AFindWhileTheStationIsLeavingAsksForNothingMore) {
    Configure({"r"}, {{"a", "r"}, {"b", "r"}});
    MakeRoom({"r", {{Size::Small}, {Size::Small}}});
    MakeSearch();
    AskerOf("r")->OnClick();
    house()->state = House::State::AlertAccepted;
    log.Clear();
    Place(PlaceOfCurrent())->OnTouched();
    EXPECT_EQ(founds, 1);
    EXPECT_FALSE(log.Contains("Getting attention"));
    EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::Searching);
    EXPECT_EQ(TouchablePlaces(view), 0);
}

TEST_F(HidingTest, AStationEnteringItsSearchPhaseLaterStartsThen) {
    Configure({"r"}, {{"a", "r"}});
    MakeRoom({"r", {{Size::Small}}});
    MakeSearch(House::State::None);
    EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::None);
    house()->state = House::State::HiddenObject;
    dispatcher().Dispatch<EventId::HOUSE_STATE_UPDATED>();
    EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::AskedToSearch);
    dispatcher().Dispatch<EventId::HOUSE_STATE_UPDATED>();  // already running: asked once
    EXPECT_EQ(log.Count("Getting attention item=a"), 1u);
}

// An empty set, whatever emptied it, leaves the search idle; the officer's touch is ignored.
TEST_F(HidingTest, AnEmptySetLeavesTheSearchIdle) {
    struct Case {
        const char* name;
        std::vector<PlaceSpec> places;
        std::vector<int> weights;
    };
    const Case cases[] = {
        {"no place fits", {{Size::Small}}, {1, 1, 1}},
        {"no place at all", {}, {1, 1, 1}},
        {"weights select nothing", {{Size::Large}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Configure({"r"}, {{"a", "r", Size::Large}});
        config().drawProbabilities = c.weights;
        MakeRoom({"r", c.places});
        MakeSearch();
        EXPECT_TRUE(model()->currentItems.empty());
        EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::None);
        EXPECT_TRUE(log.Contains("[HiddenObjectMediator::StartSearchForNextItem] No item left to search for"));
        EXPECT_FALSE(log.Contains("Getting attention"));
        AskerOf("r")->OnClick();
        Place(0) ? Place(0)->OnTouched() : void();
        EXPECT_EQ(searchesStarted, 0);
        EXPECT_EQ(founds, 0);
        Frames(2);
    }
}

TEST_F(HidingTest, TheOfficersTouchIsIgnoredWhenNoPlaceHoldsTheItem) {
    Configure({"r"}, {{"a", "r"}});
    MakeRoom({"r", {{Size::Small}}});
    MakeSearch();
    Place(0)->Reset();
    const_cast<std::map<std::int32_t, HiddenObjects::ItemHandle>&>(mediator()->itemMap()).clear();
    AskerOf("r")->OnClick();
    EXPECT_TRUE(log.Contains("[HiddenObjectMediator::OnSearchStarted] Ignored: no location holds the current item a"));
    EXPECT_EQ(searchesStarted, 0);
    EXPECT_EQ(TouchablePlaces(view), 0);
    EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::AskedToSearch);
}

// A one-item collection that levels up on its find makes its item weigh 0 in the next draw: the
// next set is empty, and the item just found must not be asked for again.
TEST_F(HidingTest, ALaterEmptySetDoesNotAskAgainForTheItemJustFound) {
    Configure({"r"}, {{"a", "r"}});
    config().drawProbabilities = {1, 0, 0};
    MakeRoom({"r", {{Size::Small}}});
    MakeSearch();
    FindCurrentItem();
    EXPECT_EQ(founds, 1);
    EXPECT_EQ(user()->GetCollectionUpgradeLevel("r"), 1);
    EXPECT_TRUE(model()->currentItems.empty());
    EXPECT_EQ(log.Count("Getting attention item=a"), 1u);
    EXPECT_EQ(mediator()->state(), HiddenObjectMediator::State::None);
    EXPECT_TRUE(log.Contains("No item left to search for"));
    AskerOf("r")->OnClick();
    Place(0)->OnTouched();
    EXPECT_EQ(founds, 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(HidingTest, ASecondTouchOnTheFoundPlaceBooksNothing) {
    Configure({"r"}, {{"a", "r"}, {"b", "r"}});
    MakeRoom({"r", {{Size::Small}, {Size::Small}}});
    MakeSearch();
    AskerOf("r")->OnClick();
    HiddenObjectLocation* place = Place(PlaceOfCurrent());
    place->OnTouched();
    place->OnTouched();
    EXPECT_EQ(founds, 1);
    EXPECT_EQ(saves, 1);
}

}  // namespace
