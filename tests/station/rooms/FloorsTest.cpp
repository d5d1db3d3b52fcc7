/*
 * Places rooms on a grid, hands them to a floor view as columns and checks which rooms stay
 * visible, where they move and how their camera nodes are linked. Rooms, columns and configuration
 * must be ready before the view's object is activated, because the layout runs from them at that
 * point. The tests then read the links back from the nodes as room names, so an expectation reads
 * like a small map of the building.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "station/camera/CameraNode.h"
#include "station/rooms/DynamicFloorsView.h"
#include "station/rooms/RoomId.h"

using namespace kelvaro;
using Direction = CameraNode::Connection::Direction;

namespace {

class FloorsTest : public screens_test::ScreenSceneFixture {
protected:
    // A room at floor `floor` of column `column` (floors 3 units apart), with its camera node.
    RoomId* Room(const std::string& id, int column, int floor) {
        auto* object = engine::GameObject::Create(id);
        // Column 1, floor 2 stands at x = 10, y = 6.
        object->transform()->SetPosition({10.0f * static_cast<float>(column), 3.0f * static_cast<float>(floor), 0.0f});
        auto* room = object->AddComponent<RoomId>();
        room->id = id;
        // The node is a child of the room, so it travels with the room when the layout moves it,
        // and Links can get from a node to its room.
        nodes[id] = engine::GameObject::Create(id + "Node", object->transform())->AddComponent<CameraNode>();
        return room;
    }
    // The rooms' ids of the other ends of the node's connections in one direction.
    std::vector<std::string> Links(const std::string& id, Direction direction) {
        std::vector<std::string> ends;
        for (const auto& connection : nodes.at(id)->connections) {
            if (connection.direction != direction) continue;
            CameraNode* end = connection.node.Get();
            // The node's own object is called id + "Node", so the room's id is read from the
            // parent. A connection without a node becomes "null" and shows up as a plain mismatch
            // instead of a crash.
            ends.push_back(end ? end->gameObject()->transform()->parent()->gameObject()->name() : "null");
        }
        return ends;
    }
    // Builds the floor view with the given columns, configured with `configured` rooms.
    DynamicFloorsView* Floors(std::vector<DynamicFloorsView::RoomsColumn> columns,
                              const std::vector<std::string>& configured) {
        auto& rooms = Bound<Configuration>()->hiddenObject.rooms;
        // Emptied first, so that no room from the loaded configuration counts as configured.
        rooms.clear();
        for (const std::string& id : configured) rooms.Set(id, RoomData{});
        auto* object = engine::GameObject::Create("Floors");
        // Inactive until the columns are assigned, as activation triggers the layout.
        object->SetActive(false);
        auto* view = object->AddComponent<DynamicFloorsView>();
        view->columns = std::move(columns);
        object->SetActive(true);
        Frames(2);
        return view;
    }

    std::map<std::string, CameraNode*> nodes;
};

using Ids = std::vector<std::string>;

TEST_F(FloorsTest, RoomsThatAreNotConfiguredLeaveNoGapAndTheNodesFollowTheShownRooms) {
    RoomId* ground = Room("Ground", 0, 0);
    RoomId* a = Room("A", 0, 1);
    RoomId* b = Room("B", 0, 2);
    RoomId* c = Room("C", 0, 3);
    CameraNode::Connection toOverview;
    toOverview.direction = Direction::Down;
    toOverview.node = nodes.at("A");  // whatever the scene set; the ground floor keeps it
    nodes.at("Ground")->connections.push_back(toOverview);
    // B is not configured, so C moves down from floor 3 (y = 9) to floor 2 (y = 6) and links
    // straight to A. Ground is not configured either, yet it still takes part as the column's
    // ground room.
    Floors({{ground, {a, b, c}}}, {"A", "C"});

    EXPECT_FLOAT_EQ(a->transform()->position().y, 3.0f);
    EXPECT_FLOAT_EQ(c->transform()->position().y, 6.0f);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(Links("Ground", Direction::Up), Ids{"A"});
    // The scene's Down link survives although the layout adds an Up link to the same node.
    EXPECT_EQ(Links("Ground", Direction::Down), Ids{"A"});
    EXPECT_EQ(Links("A", Direction::Down), Ids{"Ground"});
    EXPECT_EQ(Links("A", Direction::Up), Ids{"C"});
    EXPECT_EQ(Links("C", Direction::Down), Ids{"A"});
    EXPECT_EQ(Links("C", Direction::Up), Ids{});
}

TEST_F(FloorsTest, NeighbouringColumnsAreLinkedSidewaysOnlyOnTheFloorsTheyShare) {
    RoomId* left0 = Room("L0", 0, 0);
    RoomId* left1 = Room("L1", 0, 1);
    RoomId* left2 = Room("L2", 0, 2);
    RoomId* right0 = Room("R0", 1, 0);
    RoomId* right1 = Room("R1", 1, 1);
    // Links the scene drew before the layout are replaced.
    CameraNode::Connection stale;
    // L2 has no neighbour on its floor, so this link must disappear without another taking its
    // place.
    stale.direction = Direction::Right;
    stale.node = nodes.at("L0");
    nodes.at("L2")->connections.push_back(stale);
    // The left column has floors 0 to 2 and the right one floors 0 and 1, so sideways links exist
    // on 0 and 1 and run both ways.
    Floors({{left0, {left1, left2}}, {right0, {right1}}}, {"L1", "L2", "R1"});

    struct Case {
        const char* room;
        Ids left, right, up;
    };
    for (const Case& c : {Case{"L0", {}, {"R0"}, {"L1"}}, Case{"L1", {}, {"R1"}, {"L2"}}, Case{"L2", {}, {}, {}},
                          Case{"R0", {"L0"}, {}, {"R1"}}, Case{"R1", {"L1"}, {}, {}}}) {
        EXPECT_EQ(Links(c.room, Direction::Left), c.left) << c.room;
        EXPECT_EQ(Links(c.room, Direction::Right), c.right) << c.room;
        EXPECT_EQ(Links(c.room, Direction::Up), c.up) << c.room;
    }
}

TEST_F(FloorsTest, AKeptRoomStaysWithoutConfigurationAndAMissingNodeIsNamed) {
    RoomId* ground = Room("Ground", 0, 0);
    RoomId* kept = Room("Kept", 0, 1);
    RoomId* bare = Room("Bare", 0, 2);
    engine::GameObject::Destroy(nodes.at("Bare")->gameObject());
    // The entry is erased together with the object, so the map keeps no pointer to a destroyed
    // node.
    nodes.erase("Bare");
    Frames(1);
    // Built by hand because Floors activates the view before a test could fill preventHiding.
    auto* object = engine::GameObject::Create("Floors");
    object->SetActive(false);
    auto* view = object->AddComponent<DynamicFloorsView>();
    view->columns = {{ground, {kept, bare}}};
    // Kept is missing from the configuration, so this list alone keeps it visible.
    view->preventHiding = {kept};
    Bound<Configuration>()->hiddenObject.rooms.clear();
    Bound<Configuration>()->hiddenObject.rooms.Set("Bare", RoomData{});
    object->SetActive(true);
    Frames(2);

    EXPECT_TRUE(kept->gameObject()->activeSelf());
    EXPECT_TRUE(bare->gameObject()->activeSelf());
    EXPECT_EQ(Links("Kept", Direction::Down), Ids{"Ground"});
    // Bare is shown right above, but without a node there is nothing to link to. The list must be
    // empty and not hold a "null" end.
    EXPECT_EQ(Links("Kept", Direction::Up), Ids{});
    EXPECT_TRUE(log.Contains("[DynamicFloorsView::Setup] \"Floors\" columns[0]: room \"Bare\" has no CameraNode"));
}

}  // namespace
