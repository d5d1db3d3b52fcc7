// The station's hidden-object content as the real scene holds it: every room has places enough for
// the largest set, of all three sizes, at least one container and an asker, and every place's touch
// area lies inside its room; containers open and close at a touch with their own sounds and stay
// open while the place inside is the search's target. With KELVARO_HIDING_SHOTS set to a folder,
// one more test photographs every room with an item in every place and every container open.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "decorations/TouchReaction.h"
#include "search/HiddenObjectLocation.h"
#include "search/HiddenObjectLocationContainer.h"
#include "search/HiddenObjectRoomController.h"
#include "search/HiddenObjectView.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"

using namespace kelvaro;

namespace {

constexpr const char* STATION = "Station";
constexpr float ROOM_HALF_W = 8.0f;
constexpr float ROOM_HALF_H = 4.5f;
// 10 mm on a 6-inch 16:9 phone, whose 74 mm of height show 9.8 units at the rooms' zoom.
constexpr float FINGER = 1.32f;

class HidingPlacesSceneTest : public screens_test::ScreenSceneFixture {
protected:
    void LoadStation() {
        Load(SceneNames::PERSISTENT_UI);
        Load(STATION);
        Frames(5);
    }
    static engine::GameObject* Find(const std::string& path) {
        return engine::ScriptDriver::FindObject(std::string(STATION) + "/Station/Rooms/" + path);
    }
    static std::vector<HiddenObjectRoomController*> Rooms() {
        std::vector<HiddenObjectRoomController*> rooms;
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(HiddenObjectRoomController::ROOM_TAG)) {
            if (auto* room = object->GetComponent<HiddenObjectRoomController>()) rooms.push_back(room);
        }
        return rooms;
    }
    static std::vector<HiddenObjectLocationContainer*> ContainersOf(engine::GameObject* object) {
        std::vector<HiddenObjectLocationContainer*> found;
        if (auto* container = object->GetComponent<HiddenObjectLocationContainer>()) found.push_back(container);
        for (engine::Transform* child : object->transform()->children()) {
            for (auto* c : ContainersOf(child->gameObject())) found.push_back(c);
        }
        return found;
    }
    void MoveCameraTo(engine::GameObject* room) {
        auto* camera = ViewAt<CameraControllerHouseView>(std::string(STATION) + "/Camera");
        ASSERT_NE(camera, nullptr);
        camera->MoveToNode(room->transform()->Find("Node")->gameObject()->GetComponent<CameraNode>(), 0.0f, nullptr);
        Frames(3);
    }
    // A press and release at a point of the world, and time for the touched art to settle.
    static void TapWorld(engine::Vector2 world) {
        const engine::Vector2 pixel = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(world)).XY();
        engine::Input::InjectPointerDown(pixel);
        Frames(2);
        engine::Input::InjectPointerUp(pixel);
        Frames(20);
    }
    int Lines(const std::string& text) const {
        int count = 0;
        for (const engine::LogLine& line : log.lines()) count += line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(HidingPlacesSceneTest, EveryRoomHidesALargestSetInPlacesOfEverySizeHasAContainerAndAnAsker) {
    LoadStation();
    const auto& settings = Bound<Configuration>()->hiddenObject;
    // A set has from the minimum up to one less than the maximum items (exactly the minimum when equal).
    const std::size_t largestSet = static_cast<std::size_t>(
        settings.amountItemsSpawnMax > settings.amountItemsSpawnMin ? settings.amountItemsSpawnMax - 1
                                                                    : settings.amountItemsSpawnMin);
    const std::vector<HiddenObjectRoomController*> rooms = Rooms();
    ASSERT_EQ(rooms.size(), 10u);
    for (HiddenObjectRoomController* room : rooms) {
        const std::string name = room->gameObject()->name();
        EXPECT_GE(room->locations.size(), largestSet) << name;
        std::map<HiddenObjectSizeId, int> sizes;
        for (const auto& place : room->locations) ++sizes[place->size];
        for (HiddenObjectSizeId size : {HiddenObjectSizeId::Small, HiddenObjectSizeId::Medium, HiddenObjectSizeId::Large}) {
            EXPECT_GE(sizes[size], 1) << name << " has no place of size " << static_cast<int>(size);
        }
        const auto containers = ContainersOf(room->gameObject());
        EXPECT_FALSE(containers.empty()) << name;
        ASSERT_NE(room->itemAsker.Get(), nullptr) << name;
        EXPECT_EQ(room->itemAsker->gameObject()->transform()->parent(), room->transform()) << name;

        // Every touch area, switched on as for the search's target (inside open containers), is a
        // finger wide at least and lies inside the room.
        for (auto* container : containers) container->SetState(HiddenObjectLocationContainer::State::Inactive);
        for (const auto& place : room->locations) place->SetTouchActive(true);
        Frames(1);
        const engine::Vector2 middle = room->transform()->position().XY();
        for (const auto& place : room->locations) {
            const std::string where = name + "/" + place->gameObject()->name();
            ASSERT_TRUE(place->touchTrigger) << where;
            auto* area = place->touchTrigger->GetComponent<engine::Collider2D>();
            ASSERT_NE(area, nullptr) << where;
            const engine::Bounds2D b = area->bounds();
            EXPECT_GE(b.size().x, FINGER) << where;
            EXPECT_GE(b.size().y, FINGER) << where;
            EXPECT_GE(b.min.x, middle.x - ROOM_HALF_W) << where;
            EXPECT_LE(b.max.x, middle.x + ROOM_HALF_W) << where;
            EXPECT_GE(b.min.y, middle.y - ROOM_HALF_H) << where;
            EXPECT_LE(b.max.y, middle.y + ROOM_HALF_H) << where;
            // the area covers the spot where the item stands
            EXPECT_TRUE(b.Contains(place->transform()->position().XY() + engine::Vector2{0.0f, 0.1f})) << where;
        }
        for (const auto& place : room->locations) place->SetTouchActive(false);
    }
    for (const engine::LogLine& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(HidingPlacesSceneTest, AContainerOpensAndClosesWithItsSoundsAndStaysOpenWhileItsPlaceIsTheTarget) {
    LoadStation();
    const struct {
        const char* room;
        const char* container;
        const char* openSound;
        const char* closeSound;
        float pressHeight;  // where the press lands on the container, beside the place inside
    } cases[] = {
        // all out of the officers' strolls: an officer standing in front takes the touch
        {"Kitchen", "Furniture/Fridge", "FridgeDoorOpen", "FridgeDoorClose", 0.75f},
        {"Kitchen", "Furniture/CupboardA", "KitchenClosetDoorOpen", "KitchenClosetDoorClose", 0.8f},
        {"Lockers", "Furniture/Locker1", "LockerDoorOpen", "LockerDoorClose", 0.8f},
        {"Garage", "Hiding/Toolbox", "LockerDoorOpen", "LockerDoorClose", 0.15f},
        {"Cells", "Hiding/Bin", "ClosetDoorOpen", "ClosetDoorClose", 0.15f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.room) + "/" + c.container);
        engine::GameObject* room = Find(c.room);
        ASSERT_NE(room, nullptr);
        MoveCameraTo(room);
        // The room's officer strolls at random and, standing in front, would take the press.
        if (engine::Transform* officer = room->transform()->Find("Officer")) officer->gameObject()->SetActive(false);
        engine::GameObject* object = room->transform()->Find(c.container) ? room->transform()->Find(c.container)->gameObject() : nullptr;
        ASSERT_NE(object, nullptr);
        auto* container = object->GetComponent<HiddenObjectLocationContainer>();
        ASSERT_NE(container, nullptr);
        HiddenObjectLocation* place = container->hiddenObjectLocation.Get();
        ASSERT_NE(place, nullptr);
        EXPECT_FALSE(container->isOpen());
        EXPECT_FALSE(place->gameObject()->activeInHierarchy());
        // A press on the container beside the place's own touch area.
        const engine::Bounds2D body = object->GetComponent<engine::Collider2D>()->bounds();
        const engine::Vector2 press{body.center().x, body.min.y + c.pressHeight * body.size().y};
        const std::string opened = std::string("Requested to play ") + c.openSound;
        const std::string closed = std::string("Requested to play ") + c.closeSound;
        const int opens = Lines(opened);
        const int closes = Lines(closed);

        TapWorld(press);
        EXPECT_TRUE(container->isOpen());
        EXPECT_TRUE(place->gameObject()->activeInHierarchy()) << "the open container shows its place";
        EXPECT_EQ(Lines(opened), opens + 1);
        TapWorld(press);
        EXPECT_FALSE(container->isOpen());
        EXPECT_EQ(Lines(closed), closes + 1);

        // Holding the search's target, it stays open, and a touch inside reaches the place.
        TapWorld(press);
        place->SetTouchActive(true);
        TapWorld(press);
        EXPECT_TRUE(container->isOpen());
        EXPECT_EQ(Lines(closed), closes + 1);
        const int touched = Lines("[HouseMediator::OnLocationTouched] Location touched id=" + std::to_string(place->id));
        TapWorld(place->touchTrigger->GetComponent<engine::Collider2D>()->bounds().center());
        EXPECT_EQ(Lines("[HouseMediator::OnLocationTouched] Location touched id=" + std::to_string(place->id)), touched + 1);
        EXPECT_TRUE(container->isOpen());
        place->SetTouchActive(false);
        TapWorld(press);
        EXPECT_FALSE(container->isOpen());
        EXPECT_EQ(Lines(closed), closes + 2);
    }
}

TEST_F(HidingPlacesSceneTest, WhatLiesInAPlaceThatIsNotTheTargetWigglesWithASound) {
    LoadStation();
    engine::GameObject* room = Find("Kitchen");
    ASSERT_NE(room, nullptr);
    MoveCameraTo(room);
    if (engine::Transform* officer = room->transform()->Find("Officer")) officer->gameObject()->SetActive(false);
    // A loose place of the kitchen (not in a container) that shows something.
    HiddenObjectLocation* place = nullptr;
    for (HiddenObjectLocation* p : room->GetComponentsInChildren<HiddenObjectLocation>()) {
        engine::Transform* parent = p->transform()->parent();
        const bool inContainer = parent && parent->gameObject()->GetComponent<HiddenObjectLocationContainer>();
        if (!inContainer && !p->touchIsActive && (p->item || (p->defaultItem && p->defaultItem->activeSelf()))) {
            place = p;
            break;
        }
    }
    ASSERT_NE(place, nullptr);
    engine::Transform* wiggle = place->transform()->Find("Wiggle");
    ASSERT_NE(wiggle, nullptr);
    const engine::Vector2 at = wiggle->gameObject()->GetComponent<engine::Collider2D>()->bounds().center();
    const std::string boing = "Requested to play Jump";
    const std::string found = "[HouseMediator::OnLocationTouched] Location touched id=" + std::to_string(place->id);
    const int boings = Lines(boing), touches = Lines(found);

    TapWorld(at);
    EXPECT_EQ(Lines(boing), boings + 1) << "not the one asked for: it wiggles";
    EXPECT_EQ(Lines(found), touches);
    ASSERT_NE(place->GetComponent<TouchReaction>(), nullptr);
    EXPECT_EQ(place->GetComponent<TouchReaction>()->touches(), 1) << "what lies there squashes";

    // As the target it answers as found, and does not wiggle.
    place->SetTouchActive(true);
    Seconds(0.5f);
    TapWorld(at);
    EXPECT_EQ(Lines(found), touches + 1);
    EXPECT_EQ(Lines(boing), boings + 1);
    place->SetTouchActive(false);
}

// Not a check: the pictures to look at (KELVARO_HIDING_SHOTS=folder).
TEST_F(HidingPlacesSceneTest, PhotographsEveryRoomWithAnItemInEveryPlace) {
    const char* folder = std::getenv("KELVARO_HIDING_SHOTS");
    if (!folder) GTEST_SKIP() << "KELVARO_HIDING_SHOTS names the folder for the pictures";
    auto backend = engine::HeadlessBackend::Create(1280, 720);
    ASSERT_TRUE(backend);
    LoadStation();
    auto* view = ViewAt<HiddenObjectView>(std::string(STATION) + "/HiddenObjects");
    ASSERT_NE(view, nullptr);
    // An item of the place's size in every place, taking the configured items in turn.
    std::map<HiddenObjectSizeId, std::vector<std::string>> bySize;
    for (const auto& entry : Bound<Configuration>()->hiddenObject.items) bySize[entry.second->size].push_back(entry.second->id);
    // First as the child finds them: closed, with their glints.
    for (HiddenObjectRoomController* room : Rooms()) {
        MoveCameraTo(room->gameObject());
        Frames(40);
        EXPECT_TRUE(backend->SaveScreenshot(std::string(folder) + "/" + room->gameObject()->name() + "-closed.png"));
    }
    std::map<HiddenObjectSizeId, std::size_t> next;
    for (std::size_t i = 0; i < view->locations.size(); ++i) {
        const auto& ids = bySize[view->locations[i]->size];
        view->SetItem(static_cast<std::int32_t>(i), ids[next[view->locations[i]->size]++ % ids.size()]);
    }
    for (HiddenObjectRoomController* room : Rooms()) {
        for (auto* container : ContainersOf(room->gameObject())) container->SetState(HiddenObjectLocationContainer::State::Inactive);
        // the asker shows the largest item of its room in its bubble
        std::string asked;
        for (const auto& entry : Bound<Configuration>()->hiddenObject.items) {
            if (entry.second->roomId == room->roomId() && (asked.empty() || entry.second->size == HiddenObjectSizeId::Large)) {
                asked = entry.second->id;
            }
        }
        view->ClearAskForItem();
        view->AskForItem(asked, room->roomId());
        Frames(2);
        if (room->itemAsker) room->itemAsker->OnClick();
        MoveCameraTo(room->gameObject());
        Frames(20);
        EXPECT_TRUE(backend->SaveScreenshot(std::string(folder) + "/" + room->gameObject()->name() + ".png"));
    }
    backend.reset();
    engine::Screen::ResetToDefault();
}

}  // namespace
