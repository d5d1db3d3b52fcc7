// A loaded station scene driven by real pointer input through the headless input (a finger and
// the mouse): the overview follows the pointer one to one and coasts after it lets go.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "station/camera/CameraControllerHouseView.h"

namespace {

using State = kelvaro::CameraControllerHouseView::State;

constexpr const char* SCENE = "CameraPointerTest";

// Overview of size 6 on a 1280x720 screen: 60 pixels per world unit.
constexpr const char* SCENE_DOCUMENT = R"({
 "objects": [
  {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "fields": {"orthographicSize": 6}}]},
  {"name": "Overview", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "CameraNode", "fields": {"cameraSize": 6}}]},
  {"name": "Room", "transform": {"position": [-4, 7, -10]},
   "components": [{"type": "CameraNode", "fields": {"cameraSize": 3}}]},
  {"name": "Follower",
   "components": [{"type": "BoxCollider2D", "fields": {"size": [100, 100]}},
                  {"type": "TouchFollower"}]},
  {"name": "StationCamera",
   "components": [
    {"type": "AspectRatioWidthScaler"},
    {"type": "CameraControllerHouseView", "fields": {
      "mainCamera": {"path": "Camera", "type": "Camera"},
      "cameraNodes": [{"path": "Overview", "type": "CameraNode"}, {"path": "Room", "type": "CameraNode"}],
      "startingNode": {"path": "Overview", "type": "CameraNode"},
      "overviewNode": {"path": "Overview", "type": "CameraNode"},
      "alertNode": {"path": "Room", "type": "CameraNode"},
      "touchFollower": {"path": "Follower", "type": "TouchFollower"},
      "cameraYMin": -4, "cameraYMax": 4}}]}
 ]
})";

class CameraPointerSceneTest : public screens_test::ScreenSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder = std::filesystem::temp_directory_path() / ("kelvaro-camera-scene-" + std::to_string(stamp));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::string(SCENE) + ".json")) << SCENE_DOCUMENT;
        engine::Resources::AddSceneFolder(folder.string());
    }
    void TearDown() override {
        ScreenSceneFixture::TearDown();
        engine::Resources::ClearSceneFolders();
        std::filesystem::remove_all(folder);
        engine::Screen::ResetToDefault();
    }

    kelvaro::CameraControllerHouseView* view() {
        return ViewAt<kelvaro::CameraControllerHouseView>(std::string(SCENE) + "/StationCamera");
    }
    float cameraY() { return view()->mainCamera->transform()->position().y; }
    void MoveBy(float dy) {
        finger.y += dy;
        engine::Input::InjectPointerMove(finger, GetParam());
        Frames(1);
    }

    std::filesystem::path folder;
    engine::Vector2 finger{640.0f, 360.0f};
};

TEST_P(CameraPointerSceneTest, TheOverviewFollowsThePointerOneToOneAndCoastsAfterTheRelease) {
    engine::Screen::Set(1280, 720, 1280, 720);
    Load(SCENE);
    Frames(2);
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(view()->state(), State::ZoomedOut);
    const float pixelsPerUnit = view()->mainCamera->pixelsPerUnit();
    ASSERT_FLOAT_EQ(pixelsPerUnit, 60.0f);

    engine::Input::InjectPointerDown(finger, GetParam());
    Frames(1);
    EXPECT_EQ(view()->state(), State::PossiblyDragging);
    // 2 pixels a frame: the threshold of 0.05 units (3 pixels) is passed on the second step.
    MoveBy(-2.0f);
    EXPECT_EQ(view()->state(), State::PossiblyDragging);
    MoveBy(-2.0f);
    ASSERT_EQ(view()->state(), State::Dragging);
    Frames(1);  // held still: still a drag
    ASSERT_EQ(view()->state(), State::Dragging);

    const float startY = cameraY();
    const float startFinger = finger.y;
    const engine::Vector3 grabbed = view()->mainCamera->ScreenToWorldPoint({finger.x, finger.y, 0.0f});
    for (int i = 0; i < 20; ++i) MoveBy(-6.0f);  // up the screen
    Frames(1);
    // The camera went down by exactly the finger's way up, and the station point the finger
    // grabbed is still under it.
    EXPECT_NEAR(cameraY() - startY, (finger.y - startFinger) / pixelsPerUnit, 1e-4f);
    EXPECT_NEAR(cameraY() - startY, -2.0f, 1e-4f);
    const engine::Vector3 under = view()->mainCamera->ScreenToWorldPoint({finger.x, finger.y, 0.0f});
    EXPECT_NEAR(under.y, grabbed.y, 1e-4f);
    EXPECT_FLOAT_EQ(view()->mainCamera->transform()->position().x, 0.0f);

    // Let go while moving at 6 pixels a frame (6 units a second): the camera coasts on, slower
    // every frame, and stops within half a second.
    MoveBy(-6.0f);
    MoveBy(-6.0f);
    engine::Input::InjectPointerUp(finger, GetParam());
    Frames(2);
    ASSERT_EQ(view()->state(), State::DraggingKinetic);
    float previous = cameraY();
    float lastStep = 1.0f;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        const float step = previous - cameraY();
        EXPECT_GT(step, 0.0f) << i;
        EXPECT_LT(step, lastStep) << i;
        lastStep = step;
        previous = cameraY();
    }
    Seconds(0.45f);
    EXPECT_EQ(view()->state(), State::ZoomedOut);
    const float stopped = cameraY();
    Frames(5);
    EXPECT_FLOAT_EQ(cameraY(), stopped);
    EXPECT_GE(cameraY(), -4.0f);
}

INSTANTIATE_TEST_SUITE_P(FingerAndMouse, CameraPointerSceneTest, ::testing::Values(0, engine::Input::MOUSE_POINTER_ID),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == engine::Input::MOUSE_POINTER_ID ? std::string("Mouse")
                                                                                  : std::string("Finger");
                         });

}  // namespace
