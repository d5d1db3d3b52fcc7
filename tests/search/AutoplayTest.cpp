// Two hundred finds in a row (and on until every collection has started over at gold), played by a small seeded driver on a station of the ten configured
// rooms built in code (one of them with the ghost): every asked item is hidden somewhere, every
// find is booked once, the collections climb to gold and start over, the saved record reads back
// whole after every save, and a restart halfway (a new context over the same store) carries on
// from the saved progress.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SearchFixture.h"
#include "platform/base/Random.h"
#include "state/StorageService.h"

using namespace kelvaro;
using search_test::PlaceSpec;
using search_test::RoomSpec;
using Size = HiddenObjectSizeId;

namespace {

constexpr int FINDS = 200;
// Past 200 the driver plays on until every collection has started over at gold (at most this many).
constexpr int MAX_FINDS = 600;
constexpr int RESTART_AT = 100;
constexpr const char* GHOST_ROOM = "archive";

class AutoplayTest : public search_test::SearchFixture, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void BuildStation() {
        const std::vector<PlaceSpec> places{{Size::Small},       {Size::Small, true}, {Size::Small},
                                            {Size::Medium, true}, {Size::Medium},      {Size::Large, true},
                                            {Size::Large}};
        for (const auto& [id, room] : config().rooms) MakeRoom({id, places, id == GHOST_ROOM});
        MakeSearch();
    }
    // Ends this context and starts a new one over the same preference store, as a new start of
    // the game does.
    void Restart() {
        handlers.Clear();
        engine::World::Get().Reset();
        Singleton::ResetAll();
        root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        context = root->context();
        ListenToTheSearch();
    }
    void ExpectSavedRecordIsTheModel(const std::string& when) {
        const auto saved = Bound<StorageService>()->Load(UserState::STORAGE_ID);
        ASSERT_TRUE(saved.has_value()) << when;
        std::vector<std::string> repairs;
        const UserState read = UserState::FromJson(*saved, &repairs);
        EXPECT_TRUE(repairs.empty()) << when << ": " << (repairs.empty() ? "" : repairs.front());
        EXPECT_EQ(read.ToJson(), user()->ToJson()) << when;
    }
    // The collections as text, to compare them whole.
    std::string Collections() {
        std::string out;
        for (const auto& c : user()->collections) {
            out += c.id + ":" + std::to_string(c.upgradeLevel);
            for (const auto& id : c.collectedItems) out += " " + id;
            out += "; ";
        }
        return out;
    }
    const UserState::Collection* Collection(const std::string& room) {
        for (const auto& c : user()->collections) {
            if (c.id == room) return &c;
        }
        return nullptr;
    }
};

TEST_P(AutoplayTest, TwoHundredFindsClimbEveryCollectionToGoldAndOnAcrossARestart) {
    engine::Random::SetMasterSeed(GetParam());
    // Every collection starts at silver with three of its items.
    for (const auto& [id, room] : config().rooms) {
        UserState::Collection c;
        c.id = id;
        c.upgradeLevel = 2;
        const std::vector<std::string>& members = config().collections[id];
        c.collectedItems.assign(members.begin(), members.begin() + 3);
        user()->collections.push_back(c);
    }
    dispatcher().Dispatch<EventId::SAVE_USER_STATE>();
    BuildStation();

    std::map<std::string, bool> reachedGold;
    std::map<std::string, int> goldStartsOver;
    const auto everyCollectionStartedOver = [&] {
        for (const auto& [id, room] : config().rooms) {
            if (goldStartsOver[id] == 0) return false;
        }
        return true;
    };
    int find = 1;
    for (; find <= MAX_FINDS && (find <= FINDS || !everyCollectionStartedOver()); ++find) {
        const std::string when = "find " + std::to_string(find) + " seed " + std::to_string(GetParam());
        if (find == RESTART_AT) {
            const std::string before = Collections();
            Restart();
            ASSERT_EQ(Collections(), before) << "the saved progress is where the game goes on";
            BuildStation();
        }
        const auto item = model()->currentItem;
        ASSERT_TRUE(item) << when;
        ASSERT_TRUE(model()->IsInCurrentItems(item)) << when << ": asked for " << item->id << ", not in the set";
        ASSERT_EQ(mediator()->state(), HiddenObjectMediator::State::AskedToSearch) << when;
        const int place = PlaceOfCurrent();
        ASSERT_GE(place, 0) << when << ": " << item->id << " is hidden nowhere";
        ASSERT_TRUE(Place(place)->item) << when << ": the place of " << item->id << " shows no picture";
        ASSERT_GE(Place(place)->size, item->size) << when;

        const UserState::Collection* before = Collection(item->roomId);
        ASSERT_NE(before, nullptr) << when;
        const int levelBefore = before->upgradeLevel;
        const std::size_t countBefore = before->collectedItems.size();
        const bool repeat = std::find(before->collectedItems.begin(), before->collectedItems.end(), item->id) !=
                            before->collectedItems.end();
        const int foundsBefore = founds;
        const int savesBefore = saves;

        FindCurrentItem();
        ASSERT_FALSE(HasFatalFailure()) << when;

        EXPECT_EQ(founds, foundsBefore + 1) << when;
        EXPECT_EQ(saves, savesBefore + 1) << when;
        const UserState::Collection* after = Collection(item->roomId);
        if (after->upgradeLevel != levelBefore || (levelBefore == 3 && after->collectedItems.empty())) {
            EXPECT_EQ(after->upgradeLevel, std::min(levelBefore + 1, 3)) << when;
            EXPECT_TRUE(after->collectedItems.empty()) << when;
            if (levelBefore == 3) ++goldStartsOver[item->roomId];
        } else {
            EXPECT_EQ(after->collectedItems.size(), countBefore + (repeat ? 0 : 1)) << when;
            EXPECT_NE(std::find(after->collectedItems.begin(), after->collectedItems.end(), item->id),
                      after->collectedItems.end())
                << when;
        }
        if (after->upgradeLevel == 3) reachedGold[item->roomId] = true;
        ExpectSavedRecordIsTheModel(when);
    }
    EXPECT_FALSE(log.Contains("No item left to search for"));
    for (const auto& [id, room] : config().rooms) {
        EXPECT_TRUE(reachedGold[id]) << id;
        EXPECT_GE(goldStartsOver[id], 1) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayTest, ::testing::Range<std::uint32_t>(1, 51));

}  // namespace
