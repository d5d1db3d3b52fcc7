// Moves between nodes: the connection graph, swipes, taps on rooms, the zoom notifications, the
// input lock and the popups.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "CameraFixture.h"
#include "core/events/EventId.h"
#include "platform/input/SwipeDetector.h"
#include "ui/state/UIState.h"

using namespace camera_test;
using kelvaro::SwipeControllerHouse;

namespace {

class CameraNavigationTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        zoomIns = context->dispatcher().AddHandler<kelvaro::EventId::HOUSE_ZOOM_IN>([this] { ++zoomInCount; });
        zoomOuts = context->dispatcher().AddHandler<kelvaro::EventId::HOUSE_ZOOM_OUT>([this] { ++zoomOutCount; });
    }
    static void Swipe(float dx, float dy) { engine::SwipeDetector::onSwipe.Raise({dx, dy}); }
    // Zoomed in on a room, the move finished.
    void AtRoom(int floor, int column) {
        view->MoveToNode(rooms[floor][column], 0.0f);
        Frames(1);
    }

    engine::Subscription zoomIns;
    engine::Subscription zoomOuts;
    int zoomInCount = 0;
    int zoomOutCount = 0;
};

TEST(CameraNodeDirections, InverseSwapsOppositesAndSendsUnknownValuesDown) {
    const std::vector<std::pair<Direction, Direction>> cases = {
        {Direction::Up, Direction::Down},     {Direction::Down, Direction::Up},
        {Direction::Left, Direction::Right},  {Direction::Right, Direction::Left},
        {static_cast<Direction>(7), Direction::Down},
    };
    for (const auto& [direction, inverse] : cases) {
        EXPECT_EQ(CameraNode::Connection::Inverse(direction), inverse) << static_cast<int>(direction);
    }
}

TEST(SwipeDirections, TheFingerPushesTheStationTheOtherWay) {
    struct Case {
        engine::Vector2 delta;
        std::optional<Direction> direction;
    };
    const std::vector<Case> cases = {
        {{-100.0f, 30.0f}, Direction::Right}, {{100.0f, 30.0f}, Direction::Left},
        {{30.0f, -100.0f}, Direction::Up},    {{30.0f, 100.0f}, Direction::Down},
        {{50.0f, 50.0f}, std::nullopt},       {{-50.0f, 50.0f}, std::nullopt},
        {{0.0f, 0.0f}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwipeControllerHouse::DirectionForSwipe(c.delta), c.direction) << c.delta.x << "," << c.delta.y;
    }
}

TEST_F(CameraNavigationTest, ConnectorsLinkFloorsBothWaysAndReplaceWhatWasThere) {
    Build();
    // Built bottom to top: each floor's rooms lead up to the next floor and back down.
    EXPECT_EQ(rooms[0][0]->NodesInDirection(Direction::Up), std::vector<CameraNode*>{rooms[1][0]});
    EXPECT_EQ(rooms[1][1]->NodesInDirection(Direction::Down), std::vector<CameraNode*>{rooms[0][1]});
    EXPECT_EQ(rooms[2][0]->NodesInDirection(Direction::Right), std::vector<CameraNode*>{rooms[2][1]});
    EXPECT_TRUE(rooms[2][0]->NodesInDirection(Direction::Up).empty());

    // Linking floor 0 straight to floor 2 replaces floor 1 on both ends, and floor 1 keeps its
    // own way down (the floors' rebuild removes it by itself).
    connectors[0]->ConnectTop(*connectors[2]);
    EXPECT_EQ(rooms[0][1]->NodesInDirection(Direction::Up), std::vector<CameraNode*>{rooms[2][1]});
    EXPECT_EQ(rooms[2][1]->NodesInDirection(Direction::Down), std::vector<CameraNode*>{rooms[0][1]});
    EXPECT_EQ(rooms[1][1]->NodesInDirection(Direction::Down), std::vector<CameraNode*>{rooms[0][1]});

    rooms[0][0]->RemoveConnections(Direction::Up);
    EXPECT_TRUE(rooms[0][0]->NodesInDirection(Direction::Up).empty());
    EXPECT_EQ(rooms[0][0]->NodesInDirection(Direction::Right), std::vector<CameraNode*>{rooms[0][1]});
}

TEST_F(CameraNavigationTest, StartingPlacesTheOverviewWithoutAZoomNotification) {
    SetScreen(1280, 720);
    Build();
    EXPECT_EQ(view->state(), State::ZoomedOut);
    EXPECT_EQ(view->currentNode(), overview);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), OVERVIEW_SIZE);
    EXPECT_FLOAT_EQ(cameraY(), 0.0f);
    EXPECT_EQ(zoomInCount + zoomOutCount, 0);
    EXPECT_FALSE(log.Contains("Zooming"));
}

TEST_F(CameraNavigationTest, SwipesMoveOneRoomAndBlockTheNextFifthOfASecond) {
    Build();
    AtRoom(0, 0);

    Swipe(-100.0f, 30.0f);  // finger to the left: the room on the right
    EXPECT_EQ(view->currentNode(), rooms[0][1]);
    EXPECT_TRUE(swipes->inputBlocked());
    Seconds(0.1f);
    Swipe(30.0f, -100.0f);  // 0.1 s later: dropped
    EXPECT_EQ(view->currentNode(), rooms[0][1]);
    Seconds(0.15f);
    EXPECT_FALSE(swipes->inputBlocked());
    Swipe(30.0f, -100.0f);
    EXPECT_EQ(view->currentNode(), rooms[1][1]);
    EXPECT_TRUE(view->isMoving());
    Seconds(1.1f);
    EXPECT_FALSE(view->isMoving());
    EXPECT_FLOAT_EQ(cameraY(), rooms[1][1]->y());

    // No dominant axis: no move, and still a block.
    Swipe(50.0f, 50.0f);
    EXPECT_EQ(view->currentNode(), rooms[1][1]);
    EXPECT_TRUE(swipes->inputBlocked());
    Seconds(0.25f);

    // Nothing to the right of the right column: the camera stays with a warning.
    Swipe(-100.0f, 0.0f);
    EXPECT_EQ(view->currentNode(), rooms[1][1]);
    EXPECT_TRUE(log.Contains("[CameraControllerHouse::MoveToDirection] Could not find connection for direction Right"));
}

TEST_F(CameraNavigationTest, ARoomTapZoomsInAfterATenthUnlessTheTouchBecomesADrag) {
    Build();
    auto* area = engine::GameObject::Create("RoomArea")->AddComponent<kelvaro::TouchableCameraNode>();
    area->cameraController = engine::Ref<CameraControllerHouseView>(view);
    area->cameraNode = engine::Ref<CameraNode>(rooms[1][0]);

    // The tap's touch, then the finger drags past the threshold within the tenth.
    HoldFingerAt(0.0f, 0.0f);
    area->OnTouched();
    Frames(1);
    EXPECT_EQ(view->state(), State::PossiblyDragging);
    HoldFingerAt(0.0f, 0.5f);
    Frames(1);
    EXPECT_EQ(view->state(), State::Dragging);
    Seconds(0.2f);
    EXPECT_EQ(view->currentNode(), overview);
    EXPECT_EQ(zoomInCount, 0);
    LiftFinger();
    Seconds(0.6f);
    ASSERT_EQ(view->state(), State::ZoomedOut);

    // A plain tap: the zoom starts a tenth later, and the notification comes with its start.
    HoldFingerAt(0.0f, 0.0f);
    area->OnTouched();
    Frames(2);
    LiftFinger();
    EXPECT_EQ(zoomInCount, 0);
    Seconds(0.1f);
    EXPECT_EQ(view->currentNode(), rooms[1][0]);
    EXPECT_EQ(view->state(), State::ZoomedIn);
    EXPECT_EQ(zoomInCount, 1);
    EXPECT_TRUE(view->isMoving());
    EXPECT_TRUE(log.Contains("[CameraControllerHouseMediator::OnZoomIn] Zooming in"));

    // The zoom-out button: one notification, the overview's size at the end.
    view->MoveToOverviewNode(1.0f);
    EXPECT_EQ(view->state(), State::ZoomedOut);
    EXPECT_EQ(zoomOutCount, 1);
    EXPECT_TRUE(log.Contains("[CameraControllerHouseMediator::OnZoomOut] Zooming out"));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), OVERVIEW_SIZE);
    EXPECT_EQ(zoomInCount, 1);
}

TEST_F(CameraNavigationTest, LocksAreCountedAndARefusalLogsTheCount) {
    Build();
    AtRoom(0, 0);
    view->LockInput();
    view->LockInput();
    view->UnlockInput();
    EXPECT_TRUE(log.Contains("[CameraControllerHouseView::LockInput] Locking input lockCount(post)=2"));
    EXPECT_TRUE(log.Contains("[CameraControllerHouseView::Unlocking] Unlocking input lockCount(post)=1"));

    Swipe(-100.0f, 0.0f);
    EXPECT_EQ(view->currentNode(), rooms[0][0]);
    EXPECT_TRUE(log.Contains("[CameraControllerHouseView::RequestToMoveToNode] Input is locked lockCount=1"));

    // A scripted move is not gated.
    view->MoveToNode(rooms[1][0], 0.0f);
    EXPECT_EQ(view->currentNode(), rooms[1][0]);

    view->UnlockInput();
    view->UnlockInput();
    EXPECT_EQ(view->lockCount(), 0);
    Seconds(0.25f);
    Swipe(-100.0f, 0.0f);
    EXPECT_EQ(view->currentNode(), rooms[1][1]);
}

TEST_F(CameraNavigationTest, APopupHoldsOneLockAndItsClosingGivesOneBack) {
    Build();
    ASSERT_NE(mediator(), nullptr);
    kelvaro::UIState* ui = Bound<kelvaro::UIState>();

    ui->AddActivePopup();
    ui->AddActivePopup();
    EXPECT_EQ(view->lockCount(), 1);
    ui->RemoveActivePopup();
    EXPECT_EQ(view->lockCount(), 1);
    ui->RemoveActivePopup();
    EXPECT_EQ(view->lockCount(), 0);

    // A tutorial's lock from before the popup is given back when the popup closes.
    view->LockInput();
    ui->AddActivePopup();
    EXPECT_EQ(view->lockCount(), 1);
    ui->RemoveActivePopup();
    EXPECT_EQ(view->lockCount(), 0);
}

TEST_F(CameraNavigationTest, AnIndexOutOfRangeOnlyWarns) {
    Build();
    view->cameraNodes.resize(5);
    const float y = cameraY();
    view->MoveToNode(5, 1.0f);
    view->MoveToNode(-1, 1.0f);
    Frames(1);
    EXPECT_TRUE(log.Contains("[CameraControllerHouse::MoveToNode] Index out of range 5 >= 5"));
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(view->currentNode(), overview);
    EXPECT_FLOAT_EQ(cameraY(), y);

    // In range, from the overview: after the tenth, zoomed in with one notification.
    view->MoveToNode(3, 0.0f);
    Seconds(0.15f);
    EXPECT_EQ(view->currentNode(), view->cameraNodes[3].Get());
    EXPECT_EQ(view->state(), State::ZoomedIn);
    EXPECT_EQ(zoomInCount, 1);
}

}  // namespace
