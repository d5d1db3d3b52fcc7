// The askers: when the officer and the ghost report the search (at the touch, and 3.8 s later),
// how long the bubble shows, what an item found during the ask clears, the ghost's tickle, and
// where an item's picture sits.

#include <gtest/gtest.h>

#include "SearchFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "search/model/HiddenObjectItem.h"

using namespace kelvaro;
using search_test::PlaceSpec;
using Size = HiddenObjectSizeId;

namespace {

class AskerTest : public search_test::SearchFixture {
protected:
    void MakeStation(bool ghost) {
        Configure({"r"}, {{"a", "r"}, {"b", "r"}});
        MakeRoom({"r", {{Size::Small}, {Size::Small}}, ghost});
        MakeSearch();
        Frames(1);
    }
    engine::GameObject* Bubble() { return AskerOf("r")->gameObject()->transform()->Find("Bubble")->gameObject(); }
    engine::GameObject* Holder() { return Bubble()->transform()->Find("Item")->gameObject(); }
    HiddenObjectLocation* Target() { return Place(PlaceOfCurrent()); }
};

TEST_F(AskerTest, AnOfficerStartsTheSearchAtTheTouchAndShowsTheBubbleForFourSeconds) {
    MakeStation(false);
    auto* officer = dynamic_cast<CharacterItemAskerController*>(AskerOf("r"));
    ASSERT_NE(officer, nullptr);
    EXPECT_EQ(officer->state(), ItemAskerController::State::GetAttention);
    EXPECT_FALSE(Bubble()->activeSelf());
    ASSERT_EQ(Holder()->transform()->childCount(), 1u);  // the picture it waves with
    EXPECT_EQ(officer->idleCharacterController->state(), IdleCharacterController::InternalState::Locked);

    officer->OnClick();
    EXPECT_TRUE(Target()->touchIsActive);
    EXPECT_TRUE(Bubble()->activeSelf());
    Seconds(3.9f);
    EXPECT_TRUE(Bubble()->activeSelf());
    EXPECT_EQ(officer->state(), ItemAskerController::State::AskForItem);
    Seconds(0.2f);
    EXPECT_FALSE(Bubble()->activeSelf());
    EXPECT_EQ(officer->state(), ItemAskerController::State::SearchStarted);
    EXPECT_EQ(officer->idleCharacterController->restartLock(), 0);
    EXPECT_TRUE(Target()->touchIsActive);
    officer->OnClick();  // nothing more
    EXPECT_EQ(searchesStarted, 1);
}

TEST_F(AskerTest, AGhostStartsTheSearchOnlyWhenItsAskHasPlayedOut) {
    MakeStation(true);
    auto* ghost = dynamic_cast<GhostItemAskerController*>(AskerOf("r"));
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->state(), ItemAskerController::State::GetAttention);
    EXPECT_FALSE(ghost->isIdling());
    ghost->OnClick();
    EXPECT_TRUE(Bubble()->activeSelf());
    Seconds(3.7f);
    EXPECT_FALSE(Target()->touchIsActive);
    EXPECT_EQ(searchesStarted, 0);
    Seconds(0.2f);
    EXPECT_TRUE(Target()->touchIsActive);
    EXPECT_EQ(searchesStarted, 1);
    EXPECT_FALSE(Bubble()->activeSelf());
    EXPECT_EQ(ghost->state(), ItemAskerController::State::SearchStarted);
    EXPECT_TRUE(ghost->isIdling());
}

// An item found during the officer's ask (the place answered at the touch): the bubble goes at
// once, the picture goes, and the lock taken when asked is released once, not twice.
TEST_F(AskerTest, AFindDuringTheAskClearsTheOfficerOnce) {
    MakeStation(false);
    auto* officer = dynamic_cast<CharacterItemAskerController*>(AskerOf("r"));
    IdleCharacterController* idle = officer->idleCharacterController.Get();
    idle->StopIdleAnimation(true);  // a lock of somebody else's, to see a second release
    ASSERT_EQ(idle->restartLock(), 2);
    officer->OnClick();
    Seconds(1.0f);
    const std::string first = model()->currentItem->id;
    Target()->OnTouched();
    ASSERT_EQ(founds, 1);
    // The next item is asked for at once by the same officer, which locks its idling again.
    EXPECT_EQ(officer->state(), ItemAskerController::State::GetAttention);
    EXPECT_FALSE(Bubble()->activeSelf());
    EXPECT_EQ(idle->restartLock(), 2);
    Frames(1);  // the found item's picture is gone at the end of the frame
    EXPECT_EQ(Holder()->transform()->childCount(), 1u);
    Seconds(4.0f);  // the old ask sequence does not come back to hide the new request's bubble
    EXPECT_EQ(officer->state(), ItemAskerController::State::GetAttention);
    EXPECT_EQ(idle->restartLock(), 2);
    EXPECT_NE(model()->currentItem->id, first);
}

TEST_F(AskerTest, ClearOnAnAskerNeverAskedOnlyEmptiesItsHolder) {
    MakeStation(false);
    auto* officer = dynamic_cast<CharacterItemAskerController*>(AskerOf("r"));
    officer->Clear();
    IdleCharacterController* idle = officer->idleCharacterController.Get();
    ASSERT_EQ(idle->restartLock(), 0);
    officer->Clear();  // now never asked: no lock to release
    EXPECT_EQ(idle->restartLock(), 0);
    EXPECT_EQ(officer->state(), ItemAskerController::State::Inactive);
    Frames(1);
    EXPECT_EQ(Holder()->transform()->childCount(), 0u);
}

// A ghost whose item was found elsewhere while it still asked must not report afterwards: the
// next request (perhaps another room's) would become touchable before anybody was asked.
TEST_F(AskerTest, AGhostClearedDuringItsAskReportsNothing) {
    MakeStation(true);
    auto* ghost = dynamic_cast<GhostItemAskerController*>(AskerOf("r"));
    ghost->OnClick();
    Seconds(1.0f);
    ghost->Clear();
    EXPECT_FALSE(Bubble()->activeSelf());
    EXPECT_TRUE(ghost->isIdling());
    Seconds(4.0f);
    EXPECT_EQ(searchesStarted, 0);
    EXPECT_EQ(ghost->state(), ItemAskerController::State::Inactive);
}

TEST_F(AskerTest, AGhostTouchedTwiceDuringItsTickleTicklesOnce) {
    Configure({"r"}, {{"a", "r"}});
    config().drawProbabilities = {0, 0, 0};  // nothing to ask for: the ghost just idles
    MakeRoom({"r", {{Size::Small}}, true});
    MakeSearch();
    Frames(1);
    auto* ghost = dynamic_cast<GhostItemAskerController*>(AskerOf("r"));
    ASSERT_TRUE(ghost->isIdling());
    ghost->OnClick();
    EXPECT_FALSE(ghost->isIdling());
    Seconds(1.0f);
    ghost->OnClick();  // no longer idling: nothing
    Seconds(2.4f);
    EXPECT_FALSE(ghost->isIdling());
    Seconds(0.2f);
    EXPECT_TRUE(ghost->isIdling());
}

TEST_F(AskerTest, APictureStandsOnHangsFromOrCentresOnItsOrigin) {
    struct Case {
        HiddenObjectItem::VerticalAlignment alignment;
        engine::Vector3 position;
    };
    const Case cases[] = {
        {HiddenObjectItem::VerticalAlignment::Bottom, {0.5f, 1.0f, 2.0f}},
        {HiddenObjectItem::VerticalAlignment::Top, {0.5f, -1.0f, 2.0f}},
        {HiddenObjectItem::VerticalAlignment::Center, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = engine::GameObject::Create("Badge");
        engine::GameObject* art = engine::GameObject::Create("Art", root->transform());
        auto* renderer = art->AddComponent<engine::SpriteRenderer>();
        // A placeholder picture 100 pixels high at 50 pixels a unit: 2 units.
        renderer->SetSprite(std::make_shared<engine::Sprite>(engine::TextureHandle{}, engine::Rect{0, 0, 40, 100},
                                                             engine::Vector2{0.5f, 0.5f}, 50.0f));
        art->transform()->SetLocalPosition({0.5f, 7.0f, 2.0f});
        auto* item = root->AddComponent<HiddenObjectItem>();
        ASSERT_EQ(item->spriteRenderer(), renderer);
        item->SetVerticalAlignment(c.alignment);
        const engine::Vector3 p = art->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x, c.position.x);
        EXPECT_FLOAT_EQ(p.y, c.position.y);
        EXPECT_FLOAT_EQ(p.z, c.position.z);
        item->SetSortingLayer(ItemAskerController::SORTING_LAYER_OVERLAY, 100);
        EXPECT_EQ(renderer->sortingLayerName(), "Overlay");
        EXPECT_EQ(renderer->sortingOrder, 100);
    }
    EXPECT_EQ(HiddenObjectItem::GetResourcePath("badge"), "Prefabs/Items/badge");
}

}  // namespace
