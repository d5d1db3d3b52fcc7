// The real station scene, loaded headless beside the persistent interface and driven by touches:
// the floors follow the configured rooms, the evidence room shows the saved loot, the overview
// drags and coasts, the sky changes at every visit, and the officers and vehicles answer a touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/Camera.h"
#include "search/model/HiddenObjects.h"
#include "state/UserState.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"
#include "station/house/House.h"

using namespace kelvaro;
using Direction = CameraNode::Connection::Direction;

namespace {

constexpr const char* STATION = "Station";

class StationSceneTest : public screens_test::ScreenSceneFixture {
protected:
    void LoadStation() {
        if (!IsLoaded(SceneNames::PERSISTENT_UI)) Load(SceneNames::PERSISTENT_UI);
        Load(STATION);
        Frames(5);
    }
    void UnloadStation() {
        engine::SceneManager::UnloadSceneAsync(STATION);
        for (int i = 0; i < 30 && IsLoaded(STATION); ++i) Frames(1);
        ASSERT_FALSE(IsLoaded(STATION));
    }
    static engine::GameObject* Find(const std::string& path) {
        return engine::ScriptDriver::FindObject(std::string(STATION) + "/" + path);
    }
    static engine::GameObject* Room(const std::string& name) { return Find("Station/Rooms/" + name); }
    static CameraNode* NodeOf(const std::string& room) {
        engine::GameObject* node = Find("Station/Rooms/" + room + "/Node");
        return node ? node->GetComponent<CameraNode>() : nullptr;
    }
    CameraControllerHouseView* camera() { return ViewAt<CameraControllerHouseView>(std::string(STATION) + "/Camera"); }
    static float CameraY() { return engine::Camera::main()->transform()->position().y; }

    // The room names at the other end of a node's connections in one direction.
    static std::vector<std::string> Links(const std::string& room, Direction direction) {
        std::vector<std::string> ends;
        CameraNode* node = NodeOf(room);
        if (!node) return {"no node"};
        for (const auto& connection : node->connections) {
            if (connection.direction != direction || !connection.node) continue;
            ends.push_back(connection.node->gameObject()->transform()->parent()->gameObject()->name());
        }
        return ends;
    }
    static int ActivePieces(const std::string& prefix) {
        engine::GameObject* loot = Find("Station/Rooms/Evidence/Furniture/Loot");
        if (!loot) return -1;
        int count = 0;
        for (engine::Transform* child : loot->transform()->children()) {
            engine::GameObject* piece = child->gameObject();
            if (piece->name().rfind(prefix, 0) == 0 && piece->activeSelf()) ++count;
        }
        return count;
    }
    // A quick stroke of one finger, from `from` to `to` in pixels, over a few frames.
    static void Stroke(engine::Vector2 from, engine::Vector2 to, int frames) {
        engine::Input::InjectPointerDown(from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            engine::Input::InjectPointerMove(from + (to - from) * t);
            Frames(1);
        }
        engine::Input::InjectPointerUp(to);
        Frames(1);
    }
    static int Started(const std::string& clipPart) {
        int count = 0;
        for (const auto& entry : engine::AudioDevice::Get().journal()) {
            if (entry.event == engine::AudioJournalEntry::Event::Started && entry.clip.find(clipPart) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(StationSceneTest, TheFloorsCloseUpOverDroppedRoomsAndTheSwipesFollowTheNewLinks) {
    // Without the operations room, the lockers and the evidence room.
    auto& rooms = Bound<Configuration>()->hiddenObject.rooms;
    const auto keep = [&](const std::string& id) { return id != "op" && id != "lockers" && id != "evidence"; };
    OrderedMap<RoomData> kept;
    for (const auto& entry : rooms) {
        if (keep(entry.first)) kept.Set(entry.first, entry.second);
    }
    rooms = kept;
    LoadStation();

    EXPECT_FALSE(Room("Operations")->activeSelf());
    EXPECT_FALSE(Room("Lockers")->activeSelf());
    EXPECT_FALSE(Room("Evidence")->activeSelf());
    // Each column's shown rooms take the lowest floors, 9 units apart, in their order.
    const struct {
        const char* room;
        float y;
    } floors[] = {{"Garage", 4.5f},   {"Washroom", 13.5f}, {"Reception", 4.5f}, {"Office", 13.5f},
                  {"Kitchen", 22.5f}, {"Cells", 4.5f},     {"Archive", 13.5f}};
    for (const auto& floor : floors) {
        EXPECT_NEAR(Room(floor.room)->transform()->position().y, floor.y, 1e-4f) << floor.room;
        EXPECT_TRUE(Room(floor.room)->activeSelf()) << floor.room;
    }
    using Names = std::vector<std::string>;
    EXPECT_EQ(Links("Reception", Direction::Up), Names{"Office"});
    EXPECT_EQ(Links("Office", Direction::Down), Names{"Reception"});
    EXPECT_EQ(Links("Office", Direction::Left), Names{"Washroom"});
    EXPECT_EQ(Links("Office", Direction::Right), Names{"Archive"});
    EXPECT_EQ(Links("Kitchen", Direction::Left), Names{});
    EXPECT_EQ(Links("Kitchen", Direction::Up), Names{});
    EXPECT_EQ(Links("Garage", Direction::Right), Names{"Reception"});

    // Zoomed in on the reception, the finger goes down the screen: the camera goes up, to the office.
    CameraControllerHouseView* view = camera();
    ASSERT_NE(view, nullptr);
    view->MoveToNode(NodeOf("Reception"), 0.0f, nullptr);
    Frames(2);
    Stroke({640, 180}, {640, 620}, 4);
    Seconds(1.2f);
    EXPECT_EQ(view->currentNode(), NodeOf("Office"));
    Seconds(0.3f);
    // The finger goes right: the camera goes left, to the washroom.
    Stroke({300, 360}, {1000, 360}, 4);
    Seconds(1.2f);
    EXPECT_EQ(view->currentNode(), NodeOf("Washroom"));
    EXPECT_NEAR(CameraY(), NodeOf("Washroom")->y(), 1e-3f);
}

TEST_F(StationSceneTest, TheEvidenceRoomShowsTheSavedLootAndAFullShelfForMore) {
    UserState* state = Bound<UserState>();
    state->donuts = 3;
    state->dollars = 0;
    state->goldbars = 25;  // more than the shelf holds
    state->paintings = 10;
    LoadStation();
    EXPECT_EQ(ActivePieces("Donut"), 3);
    EXPECT_EQ(ActivePieces("Dollars"), 0);
    EXPECT_EQ(ActivePieces("Gold"), 10);
    EXPECT_EQ(ActivePieces("Painting"), 10);
}

TEST_F(StationSceneTest, TheOverviewFollowsADragAndCoastsToAStopInsideTheStation) {
    LoadStation();
    CameraControllerHouseView* view = camera();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->state(), CameraControllerHouseView::State::ZoomedOut);
    const float start = CameraY();
    // The finger moves down the screen slowly: the station follows it, the camera goes up.
    engine::Input::InjectPointerDown({570, 300});
    Frames(1);
    for (int i = 1; i <= 30; ++i) {
        engine::Input::InjectPointerMove({570, 300.0f + 2.0f * static_cast<float>(i)});
        Frames(1);
    }
    engine::Input::InjectPointerUp({570, 360});
    Frames(1);
    const float released = CameraY();
    EXPECT_GT(released, start + 2.0f);
    Frames(10);
    EXPECT_GT(CameraY(), released) << "the camera coasts after the finger lets go";
    Seconds(1.0f);
    const float rest = CameraY();
    Frames(10);
    EXPECT_FLOAT_EQ(CameraY(), rest);
    EXPECT_LE(rest, view->cameraYMax + 1e-3f);
    EXPECT_EQ(view->state(), CameraControllerHouseView::State::ZoomedOut);
}

TEST_F(StationSceneTest, ThreeVisitsInARowShowThreeDifferentSkies) {
    std::vector<std::string> shown;
    for (int visit = 0; visit < 3; ++visit) {
        LoadStation();
        std::string on;
        for (const char* sky : {"Blue", "Yellow", "Pink"}) {
            engine::GameObject* container = Find(std::string("Sky/") + sky);
            ASSERT_NE(container, nullptr) << sky;
            if (container->activeSelf()) on += sky;
        }
        shown.push_back(on);
        UnloadStation();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Yellow", "Pink", "Blue"}));
    EXPECT_EQ(Bound<House>()->currentSkyBackground, SkyBackgroundId::Blue);
}

TEST_F(StationSceneTest, ATickledOfficerGigglesAndTheParkedVehiclesWail) {
    LoadStation();
    // The officer who asks for the search's item takes the touch as accepting; another one giggles.
    const auto asked = Bound<HiddenObjects>()->currentItem;
    const std::string officer = asked && asked->roomId == "reception" ? "Office" : "Reception";
    Tap(std::string(STATION) + "/Station/Rooms/" + officer + "/Officer/Figure/TickleSpot");
    EXPECT_TRUE(log.Contains("Requested to play StaffTickle"));
    // Each vehicle starts the first of its sirens as a loop, for a few seconds.
    const struct {
        const char* vehicle;
        const char* siren;
    } vehicles[] = {{"Truck", "TruckAlarm"}, {"Helicopter", "HelicopterAlarm"}, {"Boat", "BoatAlarm"}};
    for (const auto& v : vehicles) {
        Tap(std::string(STATION) + "/Vehicles/" + v.vehicle + "/Body/Vehicle");
        EXPECT_TRUE(log.Contains(std::string("Starting loop id=") + v.siren)) << v.vehicle;
    }
    Seconds(3.5f);
    for (const auto& v : vehicles) EXPECT_TRUE(log.Contains(std::string("Stopping loop id=") + v.siren)) << v.vehicle;
}

}  // namespace
