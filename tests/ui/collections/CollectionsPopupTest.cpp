/*
 * Drives the collections popup on the loaded scenes with taps, the back key and dispatched events,
 * and then reads the view, the mediator, UIState and the log. A test either opens the popup from
 * home or calls Found, which writes the user's collection and the current item before it
 * dispatches the event that opens the page. Animations are checked by advancing time with Frames
 * and Seconds, so each wait counts from the waits before it and changing one shifts the later
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Graphic.h"
#include "search/model/HiddenObjects.h"
#include "state/UserState.h"
#include "station/characters/SpecialCharacterContainer.h"
#include "ui/collections/CollectionItem.h"
#include "ui/collections/CollectionsPopupMediator.h"
#include "ui/collections/CollectionsPopupView.h"
#include "ui/home/HomeMediator.h"
#include "ui/home/HomeView.h"
#include "ui/state/UIState.h"

using namespace kelvaro;

namespace {

// The popup and its arrows live in the persistent UI while the button that opens it lives in the
// home scene, so the tests call LoadHome before they use these paths.
constexpr const char* POPUP = "02_PersistentUI/CollectionsPopup";
constexpr const char* OPEN_BUTTON = "04_Home/HomeCanvas/Content/CollectionsButton";
constexpr const char* LEFT = "02_PersistentUI/CollectionsPopup/Content/Safe/ArrowLeft";
constexpr const char* RIGHT = "02_PersistentUI/CollectionsPopup/Content/Safe/ArrowRight";
constexpr const char* CLOSE = "02_PersistentUI/CollectionsPopup/Content/Safe/Close";

class CollectionsPopupTest : public screens_test::ScreenSceneFixture {
protected:
    // The view is looked up by its path at each call, so the accessor still works after a test has
    // torn the scenes down and set them up again.
    CollectionsPopupView* popup() { return ViewAt<CollectionsPopupView>(POPUP); }
    CollectionsPopupMediator* mediator() { return MediatorOf<CollectionsPopupMediator>(popup()); }
    HomeMediator* home() { return MediatorOf<HomeMediator>(ViewAt<HomeView>("04_Home/HomeCanvas")); }
    UIState* ui() { return Bound<UIState>(); }

    // What the search leaves behind when `itemId` of `roomId` has just been found and booked: the
    // collection holds `collected` (the found item among them, or nothing when it completed the
    // collection) at `level`, and the item is still the current one.
    void Found(const std::string& roomId, const std::string& itemId, std::vector<std::string> collected, int level) {
        UserState* user = Bound<UserState>();
        // The user ends up with this one collection only, so every other room counts as having
        // nothing collected.
        user->collections.clear();
        UserState::Collection c;
        c.id = roomId;
        c.collectedItems = std::move(collected);
        c.upgradeLevel = level;
        user->collections.push_back(c);
        const auto* item = Bound<Configuration>()->hiddenObject.items.Find(itemId);
        // A failed assertion leaves only this helper: the event is then not dispatched and the
        // calling test runs on.
        ASSERT_NE(item, nullptr) << itemId;
        // The item has to be current before the dispatch, because the popup is expected to be open
        // on its room as soon as Found returns, with no frame in between.
        Bound<HiddenObjects>()->currentItem = *item;
        context->dispatcher().Dispatch<EventId::HO_ITEM_FOUND>();
    }
    // Keeps the order of the view's badges, so the badge of level n stands at index n - 1. An
    // empty reference counts as not shown.
    std::vector<bool> BadgesShown() {
        std::vector<bool> shown;
        for (const auto& badge : popup()->badges) shown.push_back(badge && badge->activeSelf());
        return shown;
    }
    // Reads track 0 and gives an empty string when the officer, its state or the entry is missing,
    // so a comparison with a name fails instead of dereferencing null.
    std::string OfficerAnimation() {
        engine::AnimationState* state = popup()->staffGuy ? popup()->staffGuy->animationState() : nullptr;
        auto entry = state ? state->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : std::string();
    }
    // Searches the page as it is at the time of the call and returns nullptr when the room shown
    // has no such item.
    CollectionItem* Cell(const std::string& itemId) {
        for (CollectionItem* cell : popup()->Items()) {
            if (cell->itemId() == itemId) return cell;
        }
        return nullptr;
    }
    std::size_t Errors() const {
        std::size_t n = 0;
        for (const auto& line : log.lines()) n += line.level == engine::LogLevel::Error ? 1 : 0;
        return n;
    }
    int staffSkinUpdates = 0;
    // The counter goes back to zero first, so a test that loops over cases counts each one afresh.
    // Callers keep the returned subscription in a local for as long as they count.
    engine::Subscription CountStaffSkinUpdates() {
        staffSkinUpdates = 0;
        return context->dispatcher().AddHandler<EventId::HOUSE_UPDATE_STAFF_SKIN>([this] { ++staffSkinUpdates; });
    }
};

TEST_F(CollectionsPopupTest, HomeOpensTheSecondRoomTheArrowsWrapAndTheBackKeyClosesIt) {
    LoadHome();
    ASSERT_NE(popup(), nullptr);
    const std::vector<std::string> rooms = popup()->rooms();
    ASSERT_EQ(rooms.size(), 10u);
    EXPECT_FALSE(popup()->isOpen());

    Tap(OPEN_BUTTON);
    EXPECT_TRUE(popup()->isOpen());
    // Opened from the button, the popup starts at index 1. One step left therefore reaches index
    // 0, and the next one has to wrap to the last room.
    EXPECT_EQ(popup()->currentRoom(), rooms[1]);
    EXPECT_EQ(popup()->Items().size(), 5u);
    EXPECT_EQ(ui()->amountActivePopups(), 1);
    // The popup's action lies on top of home's, which is why the back key further down closes the
    // popup and leaves home shown.
    EXPECT_EQ(ui()->backButtonActionIds(), (std::vector<std::string>{"home", "collections"}));
    Seconds(1.0f);

    Tap(LEFT);
    // The current room changes with the tap itself, while the page on screen follows later.
    EXPECT_EQ(popup()->currentRoom(), rooms[0]);
    Frames(6);  // the page slides out before the next one is built
    EXPECT_NE(popup()->main->transform()->localPosition().x, 0.0f);
    Seconds(1.0f);
    EXPECT_EQ(popup()->main->transform()->localPosition().x, 0.0f);
    Tap(LEFT);
    EXPECT_EQ(popup()->currentRoom(), rooms.back());
    Seconds(0.5f);
    // The haunted archive's page shows its ghost in place of an officer.
    ASSERT_EQ(popup()->specialCharacters.size(), 1u);
    EXPECT_EQ(popup()->specialCharacters[0]->id, "archive");
    EXPECT_TRUE(popup()->specialCharacters[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup()->staffGuy->gameObject()->activeSelf());
    Tap(RIGHT);
    EXPECT_EQ(popup()->currentRoom(), rooms[0]);
    Seconds(1.0f);
    // The page shows the room's own items, and only them.
    const auto& collection = *Bound<Configuration>()->hiddenObject.collections.Find(rooms[0]);
    // The sizes have to match before the loop, which indexes the popup's items by the
    // configuration's positions.
    ASSERT_EQ(popup()->Items().size(), collection.size());
    for (std::size_t i = 0; i < collection.size(); ++i) EXPECT_EQ(popup()->Items()[i]->itemId(), collection[i]);
    EXPECT_EQ(log.Count("Requested to play UIButtonClickedStandard"), 4u);  // the home button and three arrows

    PressBack();
    Seconds(1.0f);
    EXPECT_FALSE(popup()->isOpen());
    EXPECT_EQ(ui()->amountActivePopups(), 0);
    EXPECT_EQ(ui()->backButtonActionIds(), (std::vector<std::string>{"home"}));
    EXPECT_EQ(home()->state(), UIScreenMediator::State::Shown);
    EXPECT_EQ(Errors(), 0u);
}

// Covers a find that does not complete the collection: the item is highlighted and the badge
// already earned is shown at once, without a celebration.
TEST_F(CollectionsPopupTest, AFoundItemOpensItsRoomWithTheOfficerCheeringTheItemHighlightedAndTheLevelsBadges) {
    LoadHome();
    const engine::Subscription counting = CountStaffSkinUpdates();
    // The office at bronze already holds the badge; the stamp is found.
    Found("office", "stamp", {"badge", "stamp"}, 1);
    EXPECT_TRUE(popup()->isOpen());
    EXPECT_EQ(popup()->currentRoom(), "office");
    EXPECT_EQ(OfficerAnimation(), "cheer");
    EXPECT_TRUE(log.Contains("Requested to play UICollectionSuccess"));
    // Twenty frames, about a third of a second, land in the middle of the highlight, when the
    // stamp is scaled up and its particles are on.
    Frames(20);
    CollectionItem* stamp = Cell("stamp");
    ASSERT_NE(stamp, nullptr);
    EXPECT_TRUE(stamp->particles->activeSelf());
    EXPECT_GT(stamp->transform()->localScale().x, 1.05f);
    // The mug is not in the collected list, so it has to stay inactive and at its normal size
    // beside the highlighted stamp.
    EXPECT_FALSE(Cell("mug")->particles->activeSelf());
    EXPECT_EQ(Cell("mug")->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(Cell("badge")->IsActive());
    EXPECT_TRUE(stamp->IsActive());
    EXPECT_FALSE(Cell("mug")->IsActive());
    EXPECT_EQ(BadgesShown(), (std::vector<bool>{true, false, false}));
    Seconds(3.0f);
    EXPECT_FALSE(popup()->isCelebrating());
    // The find did not raise the level, so the staff has no new skin to put on.
    EXPECT_EQ(staffSkinUpdates, 0);
    EXPECT_FALSE(popup()->levelUpCharacterShine->activeSelf());

    // Closed with its button in the station: the counter and the back stack are as before.
    Tap(CLOSE);
    EXPECT_EQ(ui()->amountActivePopups(), 0);
    EXPECT_FALSE(ui()->HasBackButtonAction(CollectionsPopupMediator::BACK_BUTTON_ACTION_ID));
}

// An empty collected list together with a level of at least 1 stands for a collection just
// completed. The checks then follow the celebration along its timeline: bounces from 0 s, badge at
// 1.5 s, everything at rest by about 3 s.
TEST_F(CollectionsPopupTest, TheItemThatCompletesACollectionSetsOffTheCelebration) {
    struct Case {
        int levelAfter;
        std::vector<bool> badges;
    };
    // Completing a gold collection again shows the gold badge's animation once more.
    for (const Case& c : {Case{1, {true, false, false}}, Case{3, {true, true, true}}}) {
        SCOPED_TRACE(c.levelAfter);
        // The first case discards the scene the framework has set up and the last one leaves its
        // scene for the framework to tear down, so the calls stay paired. Pointers from an earlier
        // case must not be used after this.
        TearDown();
        SetUp();
        // A capture made inside the loop holds this case's lines only, so the sound of the first
        // case cannot satisfy the second.
        engine::LogCapture caseLog;
        LoadHome();
        const engine::Subscription counting = CountStaffSkinUpdates();
        Found("kitchen", "cake", {}, c.levelAfter);
        EXPECT_EQ(popup()->currentRoom(), "kitchen");
        EXPECT_TRUE(caseLog.Contains("Requested to play UICollectionComplete"));
        EXPECT_EQ(staffSkinUpdates, 1);
        EXPECT_TRUE(popup()->isCelebrating());
        Frames(2);
        const std::vector<CollectionItem*> cells = popup()->Items();
        ASSERT_EQ(cells.size(), 5u);
        // The collected list is empty by now, yet the page has to show all five items as found
        // while it celebrates.
        for (CollectionItem* cell : cells) EXPECT_TRUE(cell->IsActive()) << cell->itemId();
        // One bounce after the other, 0.2 s apart: at 0.1 s the first is up, the second not yet.
        Seconds(0.08f);
        EXPECT_GT(cells[0]->transform()->localScale().x, 1.05f);
        EXPECT_EQ(cells[1]->transform()->localScale().x, 1.0f);
        // About 0.31 s have passed since the start. The second bounce began at 0.2 s and is
        // therefore as far along as the first one was at the check before.
        Seconds(0.2f);
        EXPECT_GT(cells[1]->transform()->localScale().x, 1.05f);
        // Five bounces (1 s) and half a second later the badge of the level grows in.
        Seconds(1.0f);
        // At about 1.31 s the bounces are over but the pause is not, so even badges earned earlier
        // are still hidden.
        EXPECT_EQ(BadgesShown(), (std::vector<bool>{false, false, false}));
        // This leads to about 1.56 s, just after the badge appears at 1.5 s. That is why its scale
        // is still below 0.9 and its frame is not yet opaque.
        Seconds(0.25f);
        EXPECT_EQ(BadgesShown(), c.badges);
        engine::GameObject* badge = popup()->badges[static_cast<std::size_t>(c.levelAfter - 1)].Get();
        EXPECT_LT(badge->transform()->localScale().x, 0.9f);
        EXPECT_LT(popup()->frames[static_cast<std::size_t>(c.levelAfter - 1)]->GetComponent<engine::Graphic>()->color.a,
                  1.0f);
        EXPECT_TRUE(popup()->levelUpCharacterShine->activeSelf());
        Seconds(1.5f);
        EXPECT_NEAR(badge->transform()->localScale().x, 1.0f, 1e-3f);
        EXPECT_EQ(OfficerAnimation(), "cheer");
        // The cheer goes on looping after the celebration has ended.
        EXPECT_TRUE(popup()->staffGuy->animationState()->GetCurrent(0)->loop);
        EXPECT_FALSE(popup()->isCelebrating());
    }
}

TEST_F(CollectionsPopupTest, PagingDuringTheCelebrationStopsIt) {
    LoadHome();
    Found("kitchen", "cake", {}, 1);
    // Half a second in, the third of the five bounces is running, so the page is left with bounces
    // and the badge still to come.
    Seconds(0.5f);
    popup()->OnArrowRight();
    EXPECT_FALSE(popup()->isCelebrating());
    // The wait runs well past 1.5 s, when the badge would have appeared, so a step left over from
    // the kitchen would show on the new page.
    Seconds(2.5f);
    // The next room is plain: no badge, no shine, nothing of the kitchen's celebration left.
    EXPECT_NE(popup()->currentRoom(), "kitchen");
    EXPECT_EQ(BadgesShown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(popup()->levelUpCharacterShine->activeSelf());
    for (CollectionItem* cell : popup()->Items()) EXPECT_FALSE(cell->IsActive()) << cell->itemId();
    EXPECT_EQ(popup()->main->transform()->localPosition().x, 0.0f);
}

// Three requests to open arrive without a close in between: the button, the event and a found
// item. If each added to the popup count, a single close would leave it above zero.
TEST_F(CollectionsPopupTest, OpeningWhileOpenHoldsOnePopupCountAndOneCloseGivesItBack) {
    LoadHome();
    Tap(OPEN_BUTTON);
    context->dispatcher().Dispatch<EventId::OPEN_COLLECTION_POPUP>();
    Found("office", "stamp", {"stamp"}, 0);
    EXPECT_EQ(ui()->amountActivePopups(), 1);
    EXPECT_EQ(ui()->backButtonActionIds(), (std::vector<std::string>{"home", "collections"}));
    PressBack();
    EXPECT_EQ(ui()->amountActivePopups(), 0);
    EXPECT_FALSE(ui()->popupActive());
    EXPECT_FALSE(popup()->isOpen());
    // A close of a closed popup (its button pressed twice) never takes a count another popup holds.
    ui()->AddActivePopup();
    popup()->OnClose();
    EXPECT_EQ(ui()->amountActivePopups(), 1);
}

TEST_F(CollectionsPopupTest, WithTooFewRoomsThePopupOpensOnWhatThereIsAndItsArrowsAndCloseWork) {
    LoadHome();
    struct Case {
        std::vector<std::string> rooms;
        std::string shown;
    };
    Configuration* config = Bound<Configuration>();
    // Taken by value, so the rooms can still be copied from it after the configuration's own map
    // is cleared.
    const auto all = config->hiddenObject.collections;
    for (const Case& c : {Case{{"office"}, "office"}, Case{{}, ""}}) {
        SCOPED_TRACE(c.rooms.size());
        config->hiddenObject.collections.clear();
        for (const std::string& room : c.rooms) config->hiddenObject.collections.Set(room, *all.Find(room));
        // The popup takes its list of rooms from the configuration here, so Init has to follow
        // each change to the map.
        popup()->Init();
        ASSERT_EQ(popup()->rooms(), c.rooms);
        context->dispatcher().Dispatch<EventId::OPEN_COLLECTION_POPUP>();
        EXPECT_TRUE(popup()->isOpen());
        EXPECT_EQ(popup()->currentRoom(), c.shown);
        // With one room both arrows wrap back to it, and with none there is no page to turn to, so
        // the room shown stays the same in both cases.
        popup()->OnArrowLeft();
        popup()->OnArrowRight();
        Seconds(1.0f);
        EXPECT_EQ(popup()->currentRoom(), c.shown);
        EXPECT_EQ(popup()->Items().size(), c.rooms.empty() ? 0u : 5u);
        Tap(CLOSE);
        EXPECT_FALSE(popup()->isOpen());
        EXPECT_EQ(ui()->amountActivePopups(), 0);
    }
    // A found item whose room has no page opens the popup on what there is, without a highlight.
    config->hiddenObject.collections.Set("office", *all.Find("office"));
    popup()->Init();
    Found("kitchen", "cake", {"cake"}, 0);
    EXPECT_TRUE(popup()->isOpen());
    EXPECT_EQ(popup()->currentRoom(), "office");
    EXPECT_TRUE(log.Contains("[CollectionsPopupView::Show] The item found has no collection to show"));
    // The missing page is logged below error level, so the count stays at zero.
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
