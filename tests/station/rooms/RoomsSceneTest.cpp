/*
 * Loads a small station scene from the folder beside the test and checks that floors, rooms,
 * evidence, garage, police car and house read their fields from it and work together.
 * Configuration, saved loot and selected car are written before the load, since the views use them
 * as they start. Two frames later the test looks objects up by their path in the scene and
 * compares what they hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "mission/Mission.h"
#include "state/UserState.h"
#include "station/camera/CameraNode.h"
#include "station/house/HouseView.h"
#include "station/rooms/GarageView.h"
#include "station/rooms/RoomView.h"
#include "station/vehicles/HouseCarController.h"

using namespace kelvaro;

namespace {

constexpr const char* SCENE = "RoomsFixture";

class RoomsSceneTest : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
        engine::Resources::AddSceneFolder((here / "scenes").string());
        engine::Resources::SetRoots(engine::Resources::dataRoot(), (here / "assets").string());
    }
    void TearDown() override {
        // The scene folders belong to engine::Resources and not to the fixture, so without this
        // call they would remain for later tests.
        engine::Resources::ClearSceneFolders();
        ScreenSceneFixture::TearDown();
    }
    static engine::GameObject* Find(const std::string& path) {
        return engine::ScriptDriver::FindObject(std::string(SCENE) + "/" + path);
    }
    // Relies on the scene giving the room a child called Node that carries the CameraNode.
    static CameraNode* Node(const std::string& room) { return Find(room + "/Node")->GetComponent<CameraNode>(); }
};

TEST_F(RoomsSceneTest, TheStationsViewsReadTheirFieldsFromTheSceneAndSetThemselvesUp) {
    auto& rooms = Bound<Configuration>()->hiddenObject.rooms;
    rooms.clear();
    // B alone is configured, which makes the floor view hide A and close the gap.
    rooms.Set("B", RoomData{});
    Bound<UserState>()->dollars = 1;
    Bound<Mission>()->selectedPoliceCar = PoliceCarId::Cruiser;
    Load(SCENE);
    Frames(2);
    // Checked ahead of the single fields, so that a view's own error text appears before the
    // mismatches it causes.
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    // The floors: A is not configured, so B takes its slot and links to the ground floor.
    EXPECT_FALSE(Find("A")->activeSelf());
    EXPECT_FLOAT_EQ(Find("B")->transform()->position().y, 3.0f);
    EXPECT_EQ(Node("Ground")->NodesInDirection(CameraNode::Direction::Up), std::vector<CameraNode*>{Node("B")});
    // This link is drawn in the scene and must outlast the layout, which rebuilds the ground
    // floor's Up link.
    EXPECT_EQ(Node("Ground")->NodesInDirection(CameraNode::Direction::Down),
              std::vector<CameraNode*>{Find("Overview")->GetComponent<CameraNode>()});
    EXPECT_EQ(Node("B")->NodesInDirection(CameraNode::Direction::Down), std::vector<CameraNode*>{Node("Ground")});

    EXPECT_EQ(Find("Ground")->GetComponent<RoomView>()->state(), RoomView::State::Unlocked);
    EXPECT_TRUE(Find("Ground/Furniture")->activeSelf());
    EXPECT_FALSE(Find("Ground/Highlight")->activeSelf());
    // One saved dollar lights the first piece of the shelf and leaves the second dark.
    EXPECT_TRUE(Find("Evidence/D0")->activeSelf());
    EXPECT_FALSE(Find("Evidence/D1")->activeSelf());

    auto* garage = Find("Garage")->GetComponent<GarageView>();
    // Stops here if no car was shown, because the next lines read through the reference.
    ASSERT_TRUE(garage->currentVehicle);
    EXPECT_EQ(garage->currentVehicle->name(), "Cruiser");
    // Garage and police car are separate objects in the scene, so this holds only if the reference
    // between them was resolved.
    EXPECT_EQ(Find("PoliceCar")->GetComponent<HouseCarController>()->carContainer.Get(), garage->currentVehicle.Get());

    auto* house = Find("House")->GetComponent<HouseView>();
    ASSERT_EQ(house->vehicles.size(), 1u);
    EXPECT_EQ(house->vehicles[0].id, MissionVehicleId::Car);
    EXPECT_EQ(house->vehicles[0].vehicle.Get(), Find("PoliceCar")->GetComponent<HouseCarController>());
    EXPECT_TRUE(house->vehicles[0].zoomOutNode);
    EXPECT_EQ(house->vehicles[0].zoomInNode.Get(), Node("B"));
    // The house names the scene it was loaded from as the one to unload.
    EXPECT_EQ(house->SceneToUnload(), SCENE);
}

}  // namespace
