#pragma once
// A small station built in code: a main camera, an overview node and a grid of rooms (two columns,
// three floors), the camera view with its width scaler, a swipe controller and a touch follower
// over the whole station, all under the game's own context so that the camera's mediator runs.
//
// The station reaches from y = -10 to 10: the overview (size 6) may be dragged between
// cameraYMin = -4 and cameraYMax = 4.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "decorations/TouchFollower.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "station/camera/AspectRatioWidthScaler.h"
#include "station/camera/CameraControllerHouseMediator.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"
#include "station/camera/CameraNodeConnector.h"
#include "station/camera/SwipeControllerHouse.h"
#include "station/camera/TouchableCameraNode.h"

namespace camera_test {

using kelvaro::CameraControllerHouseView;
using kelvaro::CameraNode;
using Direction = kelvaro::CameraNode::Direction;
using State = kelvaro::CameraControllerHouseView::State;

constexpr float STATION_BOTTOM = -10.0f;
constexpr float STATION_TOP = 10.0f;
constexpr float OVERVIEW_SIZE = 6.0f;
constexpr float ROOM_SIZE = 3.0f;

class CameraFixture : public screens_test::ScreenSceneFixture {
protected:
    void TearDown() override {
        ScreenSceneFixture::TearDown();
        engine::Screen::ResetToDefault();
    }

    static void SetScreen(int width, int height) { engine::Screen::Set(width, height, width, height); }

    // Builds the station; `start` runs its first frame (the camera starts at the overview).
    void Build(bool start = true) {
        rooms.clear();
        connectors.clear();
        engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
        cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();

        overview = MakeNode("Overview", 0.0f, 0.0f, OVERVIEW_SIZE);
        // rooms[floor][column]: floors at y = -7, 0, 7; columns at x = -4, 4.
        for (int floor = 0; floor < 3; ++floor) {
            std::vector<CameraNode*> row;
            for (int column = 0; column < 2; ++column) {
                row.push_back(MakeNode("Room" + std::to_string(floor) + std::to_string(column),
                                       column == 0 ? -4.0f : 4.0f, -7.0f + 7.0f * static_cast<float>(floor),
                                       ROOM_SIZE));
            }
            rooms.push_back(row);
        }
        for (int floor = 0; floor < 3; ++floor) {
            auto* connector = engine::GameObject::Create("Floor" + std::to_string(floor))
                                  ->AddComponent<kelvaro::CameraNodeConnector>();
            connector->nodeLeft = engine::Ref<CameraNode>(rooms[floor][0]);
            connector->nodeRight = engine::Ref<CameraNode>(rooms[floor][1]);
            kelvaro::CameraNodeConnector::ConnectMutually(rooms[floor][0], rooms[floor][1], Direction::Right);
            if (!connectors.empty()) connectors.back()->ConnectTop(*connector);
            connectors.push_back(connector);
        }

        engine::GameObject* followerObject = engine::GameObject::Create("Follower");
        followerObject->AddComponent<engine::BoxCollider2D>()->SetSize({100.0f, 100.0f});
        follower = followerObject->AddComponent<kelvaro::TouchFollower>();

        engine::GameObject* controllerObject = engine::GameObject::Create("StationCamera");
        scaler = controllerObject->AddComponent<kelvaro::AspectRatioWidthScaler>();
        view = controllerObject->AddComponent<CameraControllerHouseView>();
        view->mainCamera = engine::Ref<engine::Camera>(camera);
        view->startingNode = engine::Ref<CameraNode>(overview);
        view->overviewNode = engine::Ref<CameraNode>(overview);
        view->alertNode = engine::Ref<CameraNode>(rooms[0][1]);
        view->cameraNodes = {engine::Ref<CameraNode>(overview)};
        for (const auto& row : rooms) {
            for (CameraNode* room : row) view->cameraNodes.emplace_back(room);
        }
        view->touchFollower = engine::Ref<kelvaro::TouchFollower>(follower);
        view->cameraYMin = STATION_BOTTOM + OVERVIEW_SIZE;
        view->cameraYMax = STATION_TOP - OVERVIEW_SIZE;

        swipes = engine::GameObject::Create("Swipes")->AddComponent<kelvaro::SwipeControllerHouse>();
        swipes->cameraController = engine::Ref<CameraControllerHouseView>(view);
        if (start) Frames(1);
    }

    // Drives the follower by hand: the follower's own update is switched off.
    void HoldFingerAt(float x, float y) {
        follower->SetEnabled(false);
        follower->isTouched = true;
        follower->position = {x, y};
    }
    void LiftFinger() {
        follower->SetEnabled(false);
        follower->isTouched = false;
    }
    // The finger moves `dy` world units up the screen (the view has already moved the follower's
    // point along with the camera, as the follower's own update would see it).
    void MoveFinger(float dy) {
        follower->SetEnabled(false);
        follower->isTouched = true;
        follower->position.y += dy;
    }

    kelvaro::CameraControllerHouseMediator* mediator() {
        return MediatorOf<kelvaro::CameraControllerHouseMediator>(view);
    }
    float cameraY() const { return camera->transform()->position().y; }
    float viewBottom() const { return cameraY() - camera->orthographicSize(); }
    float viewTop() const { return cameraY() + camera->orthographicSize(); }

    engine::Camera* camera = nullptr;
    CameraNode* overview = nullptr;
    std::vector<std::vector<CameraNode*>> rooms;
    std::vector<kelvaro::CameraNodeConnector*> connectors;
    kelvaro::TouchFollower* follower = nullptr;
    kelvaro::AspectRatioWidthScaler* scaler = nullptr;
    CameraControllerHouseView* view = nullptr;
    kelvaro::SwipeControllerHouse* swipes = nullptr;

private:
    static CameraNode* MakeNode(const std::string& name, float x, float y, float size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({x, y, -10.0f});
        auto* node = object->AddComponent<CameraNode>();
        node->cameraSize = size;
        return node;
    }
};

}  // namespace camera_test
