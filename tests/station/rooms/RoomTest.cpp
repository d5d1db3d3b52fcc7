/*
 * Drives a room view through its two ways of starting, unlocked or still covered, and checks the
 * hint that lights up after a request. The tests talk to the room through dispatched events,
 * through the house's list of rooms to unveil, and through a cover that calls the room back once
 * it has faded. That list must be filled before the room is made, because the room picks its state
 * from it at the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "core/events/EventId.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenAnimation.h"
#include "station/house/House.h"
#include "station/rooms/RoomId.h"
#include "station/rooms/RoomUnveilController.h"
#include "station/rooms/RoomView.h"

using namespace kelvaro;

namespace {

constexpr const char* ROOM = "Kitchen";

class RoomTest : public screens_test::ScreenSceneFixture {
protected:
    // Furniture starts hidden while the cover and highlight start visible, the opposite of an
    // unlocked room. The checks after the start therefore prove that the view switched each of
    // them.
    RoomView* MakeRoom() {
        auto* object = engine::GameObject::Create("Room");
        object->SetActive(false);
        object->AddComponent<RoomId>()->id = ROOM;
        furniture = engine::GameObject::Create("Furniture", object->transform());
        furniture->SetActive(false);
        cover = engine::GameObject::Create("Cover", object->transform());
        highlight = engine::GameObject::Create("Highlight", object->transform());
        pulse = highlight->AddComponent<engine::TweenAnimation>();
        engine::TweenSetup grow;
        grow.id = "pulse";
        grow.kind = engine::TweenSetup::Kind::Scale;
        // Growing from 1 towards 2 lets a test recognise the running pulse by any x scale above 1.
        grow.endValue = {2.0f, 2.0f, 1.0f};
        pulse->animations = {grow};
        room = object->AddComponent<RoomView>();
        room->lockedItems = {furniture};
        room->unveilItems = {cover};
        room->highlight = highlight;
        object->SetActive(true);
        Frames(1);
        return room;
    }
    void Highlight(const std::string& id) { context->dispatcher().Dispatch<EventId::ROOM_HIGHLIGHT>(id); }
    void ItemFound() { context->dispatcher().Dispatch<EventId::HO_ITEM_FOUND>(); }

    RoomView* room = nullptr;
    engine::GameObject* furniture = nullptr;
    engine::GameObject* cover = nullptr;
    engine::GameObject* highlight = nullptr;
    engine::TweenAnimation* pulse = nullptr;
};

TEST_F(RoomTest, TheHintShowsFifteenSecondsAfterARequestForThisRoomUnlessAnItemIsFoundFirst) {
    struct Case {
        const char* name;
        const char* requested;
        float foundAfter;  // < 0: nothing is found
        bool shown;
    };
    for (const Case c : {Case{"this room", ROOM, -1.0f, true}, Case{"another room", "Garage", -1.0f, false},
                         Case{"found after 10 s", ROOM, 10.0f, false}}) {
        TearDown();
        SetUp();
        MakeRoom();
        EXPECT_EQ(room->state(), RoomView::State::Unlocked) << c.name;
        EXPECT_TRUE(furniture->activeSelf()) << c.name;
        EXPECT_FALSE(cover->activeSelf()) << c.name;
        EXPECT_FALSE(highlight->activeSelf()) << c.name;

        Highlight(c.requested);
        if (c.foundAfter >= 0.0f) {
            Seconds(c.foundAfter);
            ItemFound();
        }
        // Fills up to 14.5 s after the request in each case: 10 + 4.5 when an item was found, and
        // 14.5 at once when foundAfter is -1. The next second then passes the 15 s mark.
        Seconds(14.5f - std::max(c.foundAfter, 0.0f));
        EXPECT_FALSE(highlight->activeSelf()) << c.name;
        Seconds(1.0f);
        EXPECT_EQ(highlight->activeSelf(), c.shown) << c.name;
        if (c.shown) {
            Seconds(0.5f);
            EXPECT_GT(highlight->transform()->localScale().x, 1.0f) << c.name;  // the pulse plays
            // The find must hide the hint within the event itself, as no frame runs before the
            // check.
            ItemFound();
            EXPECT_FALSE(highlight->activeSelf()) << c.name;
        }
        // Longer than another 15 s wait, so a hint that came back without a new request would be
        // noticed.
        Seconds(20.0f);
        EXPECT_FALSE(highlight->activeSelf()) << c.name;
    }
}

TEST_F(RoomTest, ACoveredRoomIsUnlockedOnceItsCoverHasPlayedAway) {
    House* house = Bound<House>();
    // The room stands second in the list, so the view has to search for its id, and the other
    // entry must survive the unveiling.
    house->roomsToUnveil = {"Garage", ROOM};
    MakeRoom();
    EXPECT_EQ(room->state(), RoomView::State::Unveil);
    // The furniture is already shown beneath the cover, so it is there when the cover fades.
    EXPECT_TRUE(furniture->activeSelf());
    EXPECT_TRUE(cover->activeSelf());

    auto* unveil = cover->AddComponent<RoomUnveilController>();
    auto* art = cover->AddComponent<engine::SpriteRenderer>();
    unveil->backgroundImage = art;
    // The cover reaches the room through this call by name. It must be added before the touch, or
    // the room would stay in Unveil after the fade.
    unveil->onRoomUnveiled.AddCall(room, "OnUnveiled");
    unveil->OnTouch();
    unveil->OnTouch();  // played once only
    EXPECT_EQ(unveil->state(), RoomUnveilController::State::Unveiling);
    // At 0.5 s the fade is still running and at 1.1 s it is over. The room must not unlock at the
    // touch, but at the end.
    Seconds(0.5f);
    EXPECT_EQ(room->state(), RoomView::State::Unveil);
    Seconds(0.6f);
    EXPECT_EQ(unveil->state(), RoomUnveilController::State::Unveiled);
    EXPECT_FLOAT_EQ(art->color.a, 0.0f);
    EXPECT_EQ(room->state(), RoomView::State::Unlocked);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(house->roomsToUnveil, (std::vector<std::string>{"Garage"}));

    // An unlocked room ignores a late unveil.
    room->OnUnveiled();
    EXPECT_EQ(room->state(), RoomView::State::Unlocked);
}

}  // namespace
