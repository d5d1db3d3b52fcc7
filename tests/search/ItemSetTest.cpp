// The search's draws and bookings, through the events that run them: which items can be hidden,
// the weighted draw of a set and its size, the history that keeps recent finds out, the next item
// to ask for, and the booking that levels collections up from plain to gold and starts over.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "SearchFixture.h"
#include "platform/base/Random.h"

using namespace kelvaro;
using search_test::ItemSpec;

namespace {

// Dispatches the events for set-up, draw, choice and booking one by one, without building rooms or
// a search, then checks the model, the user's collections, the log and the save counter. Tests
// call Configure first, then set up the available items before a draw, because the draw picks from
// them. A booking needs only a current item, so it can be tested with or without a drawn set.
// Collection levels feed back into the draw as weights, and booked items feed back as history.
class ItemSetTest : public search_test::SearchFixture {
protected:
    void Draw() { dispatcher().Dispatch<EventId::HO_INITIALIZE_NEW_ITEM_SET>(); }
    void SetUpAvailable() { dispatcher().Dispatch<EventId::HO_SET_UP_AVAILABLE_ITEMS>(); }
    // Appends without looking for an existing record of the room. A second call for the same room
    // would leave two records, and Collection() would return the first, so loops clear the list
    // beforehand.
    void SetLevel(const std::string& room, int level, std::vector<std::string> collected = {}) {
        UserState::Collection c;
        c.id = room;
        c.upgradeLevel = level;
        c.collectedItems = std::move(collected);
        user()->collections.push_back(c);
    }
    // Null means the room has no record yet, which is different from a record at level 0. The
    // pointer leads into the user's own list, so fetch it again after anything that may add a
    // record.
    const UserState::Collection* Collection(const std::string& room) {
        for (const auto& c : user()->collections) {
            if (c.id == room) return &c;
        }
        return nullptr;
    }
    // Sets the current item by hand, so a test chooses which item is found, whatever the draw's
    // order. The item need not be in the current set.
    void Collect(const std::string& id) {
        model()->currentItem = Item(id);
        dispatcher().Dispatch<EventId::HO_COLLECT_CURRENT_ITEM>();
    }
};

TEST_F(ItemSetTest, OnlyItemsOfConfiguredRoomsAreAvailableInTheConfigurationsOrder) {
    Configure({"a", "b"}, {{"x", "a"}, {"y", "gone"}, {"z", "b"}, {"w", "a"}});
    SetUpAvailable();
    // y drops out because its room "gone" is not configured. w stays behind z although it shares
    // room a with x: the order is that of the item list, not grouped by room.
    EXPECT_EQ(Ids(model()->availableItems), (std::vector<std::string>{"x", "z", "w"}));
    EXPECT_TRUE(log.Contains("[SetupAvailableItems::Execute] Added 3 items"));
    // Set up again from scratch, not appended.
    SetUpAvailable();
    EXPECT_EQ(model()->availableItems.size(), 3u);
}

// Weights (bronze, silver, gold) = (6, 3, 1); one item in a room of each level 0..3; sets of one.
TEST_F(ItemSetTest, SingleDrawsFollowTheWeightsOfTheCollectionLevels) {
    Configure({"plain", "bronze", "silver", "gold"},
              {{"p", "plain"}, {"b", "bronze"}, {"s", "silver"}, {"g", "gold"}});
    // A collection draws with the weight of the level it would reach next: plain 6, bronze 3,
    // silver 1. Gold has no next level and keeps the gold weight 1. The sum is 11, so 11000 draws
    // give 1000 per unit of weight.
    config().drawProbabilities = {6, 3, 1};
    config().amountItemsSpawnMin = config().amountItemsSpawnMax = 1;
    SetLevel("bronze", 1);
    SetLevel("silver", 2);
    SetLevel("gold", 3);
    SetUpAvailable();
    std::map<std::string, int> drawn;
    constexpr int DRAWS = 11000;
    for (int i = 0; i < DRAWS; ++i) {
        // Nothing is booked between draws, so the history stays out of it and the odds are the
        // same each time.
        Draw();
        ASSERT_EQ(model()->currentItems.size(), 1u);
        ++drawn[model()->currentItems[0]->id];
    }
    // Expected 6000 : 3000 : 1000 : 1000; three standard deviations at most.
    EXPECT_NEAR(drawn["p"], 6000, 160);
    EXPECT_NEAR(drawn["b"], 3000, 140);
    // With a chance of 1/11 the deviation is sqrt(11000 * 1/11 * 10/11), about 30, so 95 is just
    // over three of them.
    EXPECT_NEAR(drawn["s"], 1000, 95);
    EXPECT_NEAR(drawn["g"], 1000, 95);
}

TEST_F(ItemSetTest, TheSetSizeIsDrawnFromMinUpToButNotIncludingMax) {
    struct Case {
        int min, max, candidates;
        std::set<std::size_t> sizes;  // every size seen over the draws, no other
    };
    const Case cases[] = {
        {4, 6, 8, {4, 5}},  // never 6
        {5, 5, 8, {5}},     // equal bounds: exactly that many
        {5, 5, 5, {5}},     // all five candidates, each once
        {5, 5, 3, {3}},     // fewer candidates: a smaller set
        {0, 0, 3, {0}},
    };
    for (const Case& c : cases) {
        std::vector<ItemSpec> items;
        for (int i = 0; i < c.candidates; ++i) items.push_back({"i" + std::to_string(i), "r"});
        Configure({"r"}, items);
        config().amountItemsSpawnMin = c.min;
        config().amountItemsSpawnMax = c.max;
        SetUpAvailable();
        std::set<std::size_t> seen;
        for (int i = 0; i < 200; ++i) {
            Draw();
            seen.insert(model()->currentItems.size());
            const std::vector<std::string> ids = Ids(model()->currentItems);
            const std::set<std::string> unique(ids.begin(), ids.end());
            ASSERT_EQ(unique.size(), model()->currentItems.size()) << "an item twice in one set";
        }
        // Equality checks both ways: no size outside the range turns up, and each size inside it
        // does. For 4..6, 200 draws make missing 4 or 5 practically impossible.
        EXPECT_EQ(seen, c.sizes) << c.min << ".." << c.max << " of " << c.candidates;
    }
}

TEST_F(ItemSetTest, RecentFindsAreLeftOutUnlessNothingElseIsLeft) {
    Configure({"r"}, {{"a", "r"}, {"b", "r"}, {"c", "r"}, {"d", "r"}, {"e", "r"}, {"f", "r"}});
    SetUpAvailable();

    // The history is written directly, so five finds need not be booked first. Only f is left as a
    // candidate, which makes the result certain despite the random draw.
    model()->itemHistory = {"a", "b", "c", "d", "e"};
    Draw();
    EXPECT_EQ(Ids(model()->currentItems), (std::vector<std::string>{"f"}));
    EXPECT_FALSE(log.Contains("Failed to filter items with history"));

    model()->itemHistory = {"a", "b", "c", "d", "e", "f"};
    Draw();
    EXPECT_TRUE(log.Contains("[InitializeNewItemSet::Execute] Failed to filter items with history. Using all items instead."));
    // The fallback ignores the history entirely instead of freeing just the oldest entry. The test
    // sets no spawn bounds, so it relies on the configured ones allowing six.
    EXPECT_EQ(model()->currentItems.size(), 6u);
}

TEST_F(ItemSetTest, WeightsThatSelectNothingGiveAnEmptySetAndTheCurrentItemStays) {
    Configure({"r"}, {{"a", "r"}, {"b", "r"}});
    config().drawProbabilities = {0, 5, 5};  // plain collections draw with the bronze weight: 0
    SetUpAvailable();
    model()->currentItem = Item("a");
    Draw();
    EXPECT_TRUE(model()->currentItems.empty());
    dispatcher().Dispatch<EventId::HO_SET_NEW_CURRENT_ITEM>();
    EXPECT_TRUE(log.Contains("[DrawNewCurrentItem::Execute] Failed to draw new item, no currentItems available"));
    EXPECT_EQ(model()->currentItem, Item("a"));
    // The current item still points at a, so it alone does not show that a search is due.
    // PendingItem() is what tells the two situations apart.
    EXPECT_EQ(model()->PendingItem(), nullptr);  // nothing to ask for

    // A missing gold weight counts as 0 too.
    config().drawProbabilities = {1};
    // Level 3 reads the third weight, which the one-entry list lacks. Both items belong to r, so
    // no candidate has any weight.
    SetLevel("r", 3);
    Draw();
    EXPECT_TRUE(model()->currentItems.empty());
}

TEST_F(ItemSetTest, TheNextItemIsTheFirstOfTheSet) {
    Configure({"r"}, {{"a", "r"}, {"b", "r"}, {"c", "r"}});
    SetUpAvailable();
    Draw();
    dispatcher().Dispatch<EventId::HO_SET_NEW_CURRENT_ITEM>();
    EXPECT_EQ(model()->currentItem, model()->currentItems.front());
    EXPECT_TRUE(log.Contains("[DrawNewCurrentItem::Execute] Drawing new current item"));
}

TEST_F(ItemSetTest, BookingLevelsCollectionsUpAndGoldStartsOver) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::string> collected;  // before the find of "c"
        int levelAfter;
        std::vector<std::string> collectedAfter;
        bool upgraded;
    };
    // In the first case a and b plus the found c make three of three: level 0 becomes 1 and the
    // list empties. At gold the level is capped at 3, yet the upgrade is still logged, with
    // level=3.
    const Case cases[] = {
        {"third of three", 0, {"a", "b"}, 1, {}, true},
        {"second of three", 0, {"a"}, 0, {"a", "c"}, false},
        {"silver to gold", 2, {"b", "a"}, 3, {}, true},
        {"gold stays gold and starts over", 3, {"a", "b"}, 3, {}, true},
        {"a repeat is not booked twice", 1, {"c"}, 1, {"c"}, false},
    };
    for (const Case& c : cases) {
        Configure({"r", "other"}, {{"a", "r"}, {"b", "r"}, {"c", "r"}, {"o", "other"}});
        user()->collections.clear();
        SetLevel("r", c.level, c.collected);
        // Needed between cases: the first one logs an upgrade to level=1, and the last one, also
        // ending at level 1, expects no such line.
        log.Clear();
        saves = 0;
        Collect("c");
        const UserState::Collection* r = Collection("r");
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->upgradeLevel, c.levelAfter) << c.name;
        EXPECT_EQ(r->collectedItems, c.collectedAfter) << c.name;
        EXPECT_EQ(log.Contains("[CollectCurrentItem::Execute] Upgraded collection id=r to level=" +
                               std::to_string(c.levelAfter)),
                  c.upgraded)
            << c.name;
        // The record is saved once per booking, even when a repeat changes nothing in the
        // collection.
        EXPECT_EQ(saves, 1) << c.name;
        EXPECT_EQ(user()->GetCollectionUpgradeLevel("other"), 0) << c.name;
    }
}

TEST_F(ItemSetTest, BookingMakesTheCollectionTakesTheItemOffTheSetAndKeepsTheHistoryShort) {
    Configure({"r"}, {{"a", "r"}, {"b", "r"}, {"c", "r"}});
    config().itemHistoryLength = 2;
    SetUpAvailable();
    Draw();
    ASSERT_EQ(model()->currentItems.size(), 3u);
    EXPECT_EQ(Collection("r"), nullptr);
    for (const char* id : {"a", "b", "c"}) {
        Collect(id);
        EXPECT_FALSE(model()->IsInCurrentItems(Item(id)));
        EXPECT_EQ(model()->currentItem, Item(id));  // still pointing at the found item
    }
    EXPECT_TRUE(model()->currentItems.empty());
    // With a length of 2 the history goes a, then a b, then b c: the oldest entry leaves first.
    EXPECT_EQ(model()->itemHistory, (std::vector<std::string>{"b", "c"}));
    ASSERT_NE(Collection("r"), nullptr);
    // The first booking created the record, and the third completed it, taking it from level 0 to
    // 1.
    EXPECT_EQ(Collection("r")->upgradeLevel, 1);
    EXPECT_EQ(saves, 3);
}

}  // namespace
