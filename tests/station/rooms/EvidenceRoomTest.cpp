/*
 * Activates an evidence room whose shelves hold placeholder objects and checks that the loot saved
 * in the user state decides how many pieces of each shelf are shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "state/UserState.h"
#include "station/rooms/EvidenceRoomView.h"

using namespace kelvaro;

namespace {

class EvidenceRoomTest : public screens_test::ScreenSceneFixture {
protected:
    static std::vector<engine::Ref<engine::GameObject>> Pieces(engine::GameObject* room, int count) {
        std::vector<engine::Ref<engine::GameObject>> pieces;
        for (int i = 0; i < count; ++i) pieces.emplace_back(engine::GameObject::Create("Piece", room->transform()));
        return pieces;
    }
    // Besides counting, this fails on a gap: with pieces 0 and 2 active, index 2 meets a count of
    // 1.
    static int Shown(const std::vector<engine::Ref<engine::GameObject>>& pieces) {
        int shown = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i]->activeSelf()) continue;
            EXPECT_EQ(static_cast<int>(i), shown) << "pieces fill up in order";
            ++shown;
        }
        return shown;
    }
};

TEST_F(EvidenceRoomTest, TheSavedLootFillsEachShelfInOrderUpToItsLength) {
    UserState* user = Bound<UserState>();
    // The amounts cover the edges: nothing saved, 3 of 10 pieces, 12 for a shelf of 10, which
    // shows 10, and a negative amount, which shows none.
    user->donuts = 0;
    user->dollars = 3;
    user->goldbars = 12;
    user->paintings = -2;
    auto* object = engine::GameObject::Create("Evidence");
    // Kept inactive until the shelves are assigned, since the view fills them when it starts.
    object->SetActive(false);
    auto* view = object->AddComponent<EvidenceRoomView>();
    view->donats = Pieces(object, 4);
    view->dollars = Pieces(object, 10);
    view->gold = Pieces(object, 10);
    view->paintings = Pieces(object, 2);
    object->SetActive(true);
    Frames(1);

    EXPECT_EQ(Shown(view->donats), 0);
    EXPECT_EQ(Shown(view->dollars), 3);
    EXPECT_EQ(Shown(view->gold), 10);
    EXPECT_EQ(Shown(view->paintings), 0);

    view->SetLoot(LootTypeId::None, 5);  // no shelf: nothing changes
    EXPECT_EQ(Shown(view->dollars), 3);
}

}  // namespace
