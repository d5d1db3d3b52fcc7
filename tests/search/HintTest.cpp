// The hint on the real station: fifteen seconds after the child has accepted the search, the room
// that holds the item shows its highlight (and no other room does); the find hides it again.

#include <gtest/gtest.h>

#include <string>

#include "SearchFixture.h"
#include "core/scenes/SceneNames.h"
#include "platform/base/Random.h"
#include "platform/object/World.h"
#include "station/rooms/RoomId.h"
#include "station/rooms/RoomView.h"

using namespace kelvaro;

namespace {

class HintTest : public search_test::SearchFixture {
protected:
    void LoadStation() {
        // The alarm would end the search phase; this test is about the search alone.
        Bound<Configuration>()->hiddenObject.timeoutMin = Bound<Configuration>()->hiddenObject.timeoutMax = 1e6f;
        Load(SceneNames::PERSISTENT_UI);
        Load("Station");
        Frames(5);
        const auto views = engine::World::Get().FindObjectsOfType<HiddenObjectView>();
        ASSERT_EQ(views.size(), 1u);
        view = views.front();
    }
    // The rooms whose highlight is showing.
    std::string Hinted() {
        std::string shown;
        for (RoomView* room : engine::World::Get().FindObjectsOfType<RoomView>()) {
            if (!room->highlight || !room->highlight->activeInHierarchy()) continue;
            const RoomId* id = room->GetComponent<RoomId>();
            shown += (shown.empty() ? "" : ",") + (id ? id->id : room->gameObject()->name());
        }
        return shown;
    }
};

TEST_F(HintTest, TheItemsRoomIsHintedFifteenSecondsAfterTheSearchStartsAndTheFindHidesIt) {
    engine::Random::SetMasterSeed(3);
    ASSERT_NO_FATAL_FAILURE(LoadStation());
    for (int search = 0; search < 3; ++search) {
        SCOPED_TRACE("search " + std::to_string(search));
        const auto item = model()->currentItem;
        ASSERT_TRUE(item);
        const int place = PlaceOfCurrent();
        ASSERT_GE(place, 0);
        const std::string room = Place(place)->roomId;
        ItemAskerController* asker = AskerOf(item->roomId);
        ASSERT_NE(asker, nullptr);
        asker->OnClick();
        // The ghost accepts only when its ask has ended.
        const float accepted = dynamic_cast<GhostItemAskerController*>(asker) ? 3.8f : 0.0f;
        Seconds(accepted + RoomView::HINT_TIME - 0.5f);
        EXPECT_EQ(Hinted(), "") << "not before " << RoomView::HINT_TIME << " s";
        Seconds(1.0f);
        EXPECT_EQ(Hinted(), room) << "the room of the hiding place, " << item->id;
        FindCurrentItem();
        Frames(1);
        EXPECT_EQ(Hinted(), "") << "the find hides it";
    }
}

}  // namespace
