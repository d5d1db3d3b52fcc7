// The overview's vertical drag and coast, and the bounds every view is held in at every aspect
// ratio the game runs at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraFixture.h"
#include "station/camera/CameraVerticalBounds.h"

using namespace camera_test;
using kelvaro::AspectRatioWidthScaler;

namespace {

constexpr float FRAME = screens_test::FRAME;

class CameraDragTest : public CameraFixture {
protected:
    // Drags one frame at `speed` units per second (up the screen), starting a drag if none runs.
    void DragAtSpeed(float speed) {
        if (view->state() != State::Dragging) {
            HoldFingerAt(0.0f, 0.0f);
            Frames(1);
            HoldFingerAt(0.0f, 0.1f);  // past the threshold: a drag from here
            Frames(1);
            ASSERT_EQ(view->state(), State::Dragging);
        }
        MoveFinger(speed * FRAME);
        Frames(1);
    }
};

TEST_F(CameraDragTest, ATouchBecomesADragOnlyPastTheThreshold) {
    struct Case {
        float moved;
        State state;
    };
    for (const Case c : {Case{0.04f, State::PossiblyDragging}, Case{0.06f, State::Dragging}}) {
        SCOPED_TRACE(c.moved);
        SetUp();
        Build();
        HoldFingerAt(1.0f, 1.0f);
        Frames(1);
        ASSERT_EQ(view->state(), State::PossiblyDragging);
        HoldFingerAt(1.0f, 1.0f + c.moved);
        Frames(1);
        EXPECT_EQ(view->state(), c.state);
        EXPECT_FLOAT_EQ(cameraY(), 0.0f);  // crossing the threshold does not move the camera yet
        LiftFinger();
        Frames(1);
        TearDown();
    }
}

TEST_F(CameraDragTest, ALetGoCoastsForHalfASecondSlowingLinearly) {
    Build();
    DragAtSpeed(10.0f);
    EXPECT_NEAR(cameraY(), -10.0f * FRAME, 1e-5f);  // the finger went up, the station with it
    EXPECT_NEAR(view->speed(), 10.0f, 1e-3f);

    LiftFinger();
    Frames(1);
    ASSERT_EQ(view->state(), State::DraggingKinetic);
    std::vector<float> steps;
    float previous = cameraY();
    int frames = 0;
    while (view->state() == State::DraggingKinetic && frames < 100) {
        Frames(1);
        ++frames;
        steps.push_back(previous - cameraY());
        previous = cameraY();
    }
    // 0.5 s of frames, counted from the first frame after the finger let go (give or take the
    // rounding of the summed frame times).
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(view->state(), State::ZoomedOut);
    EXPECT_FLOAT_EQ(view->speed(), 0.0f);
    ASSERT_GE(steps.size(), 3u);
    // Step k moves (1 - t_k / 0.5) * 10 * dt: a straight line down to nothing.
    for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
        const float t = static_cast<float>(k + 1) * FRAME;
        EXPECT_NEAR(steps[k], (1.0f - t / 0.5f) * 10.0f * FRAME, 1e-4f) << k;
    }
    EXPECT_NEAR(steps.back(), 0.0f, 1e-4f);
}

TEST_F(CameraDragTest, NoDragOrCoastLeavesTheBounds) {
    Build();
    // A fast flick downwards ends at the lowest centre and stays there.
    for (int i = 0; i < 5; ++i) {
        DragAtSpeed(120.0f);
        EXPECT_GE(cameraY(), view->cameraYMin - 1e-5f);
    }
    EXPECT_FLOAT_EQ(cameraY(), view->cameraYMin);
    // Pinned at the bound the station stops under the finger, so letting go there does not coast.
    EXPECT_FLOAT_EQ(view->speed(), 0.0f);
    LiftFinger();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(cameraY(), view->cameraYMin);

    // Turning the finger round moves the camera back at once.
    HoldFingerAt(0.0f, 0.0f);
    Frames(1);
    HoldFingerAt(0.0f, -0.1f);
    Frames(1);
    MoveFinger(-0.5f);
    Frames(1);
    EXPECT_NEAR(cameraY(), view->cameraYMin + 0.5f, 1e-4f);

    // A coast upwards stops at the highest centre.
    for (int i = 0; i < 3; ++i) {
        MoveFinger(-3.0f);
        Frames(1);
    }
    LiftFinger();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(cameraY(), view->cameraYMax);
}

TEST_F(CameraDragTest, OnAFourToThreeScreenANodeOfSixGetsASizeOfEight) {
    SetScreen(1024, 768);
    Build();
    EXPECT_NEAR(scaler->cameraSizeScaleFactor, 1.3333f, 1e-4f);
    EXPECT_TRUE(log.Contains("[ScaleToWidth::UpdateCameraSizeScaleFactor] Aspect Ratio: 1024 / 768 = 1.33 (default=1.78)"));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.0f);  // the overview's 6
    EXPECT_NEAR(camera->viewSize().x, 2.0f * OVERVIEW_SIZE * AspectRatioWidthScaler::DEFAULT_ASPECT_RATIO, 1e-3f);
}

TEST_F(CameraDragTest, EveryViewStaysInsideTheStationAtEveryAspectRatio) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    const std::vector<Case> cases = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"19.5:9", 2340, 1080}, {"21:9", 2560, 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetScreen(c.width, c.height);
        Build();
        auto inside = [this](const std::string& when) {
            EXPECT_GE(viewBottom(), STATION_BOTTOM - 1e-4f) << when;
            EXPECT_LE(viewTop(), STATION_TOP + 1e-4f) << when;
        };
        inside("start");
        for (int i = 0; i < 4; ++i) DragAtSpeed(60.0f);
        inside("dragged down");
        LiftFinger();
        Seconds(0.6f);
        inside("coasted down");
        for (int i = 0; i < 4; ++i) DragAtSpeed(-60.0f);
        LiftFinger();
        Seconds(0.6f);
        inside("coasted up");
        // The top and bottom rooms, and every frame of the move between them.
        view->MoveToNode(rooms[2][1], 0.0f);
        inside("top room");
        view->MoveToNode(rooms[0][0], 1.0f);
        for (int f = 0; f < 62; ++f) {
            Frames(1);
            inside("moving down, frame " + std::to_string(f));
        }
        // A window resized to 4:3 keeps the room framed inside the station.
        SetScreen(1024, 768);
        inside("resized");
        EXPECT_NEAR(camera->orthographicSize(), ROOM_SIZE * 1.3333f, 1e-3f);
        TearDown();
    }
}

TEST(CameraVerticalBoundsTest, AViewTallerThanTheStationIsCentredAndCapped) {
    kelvaro::CameraVerticalBounds bounds{-4.0f, 4.0f, 6.0f};
    EXPECT_FLOAT_EQ(bounds.ClampSize(12.0f), 10.0f);
    EXPECT_FLOAT_EQ(bounds.ClampY(3.0f, 12.0f), 0.0f);
    EXPECT_FLOAT_EQ(bounds.ClampY(9.0f, 8.0f), 2.0f);
    // Without a reference size the bounds hold the centre alone; without bounds nothing is held.
    EXPECT_FLOAT_EQ((kelvaro::CameraVerticalBounds{-4.0f, 4.0f, 0.0f}.ClampY(9.0f, 8.0f)), 4.0f);
    EXPECT_FLOAT_EQ(kelvaro::CameraVerticalBounds{}.ClampY(90.0f, 8.0f), 90.0f);
}

}  // namespace
