/*
 * Rebuilds the floors in two passes over the same columns. The first hides or shows each room,
 * moves the shown ones down and collects their camera nodes; the second links those nodes by their
 * index in the collected lists, not by their position in the scene. The column order must
 * therefore match the left-to-right order of the rooms.
 */
#include "station/rooms/DynamicFloorsView.h"

#include <algorithm>
#include <deque>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/camera/CameraNode.h"
#include "station/rooms/RoomId.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"DynamicFloorsView"};

using Direction = CameraNode::Direction;

}  // namespace

void DynamicFloorsView::Start() {
    View::Start();
    onStart.Raise();
}

void DynamicFloorsView::Setup(const std::vector<std::string>& roomIds) { ConnectFloors(LayOutColumns(roomIds)); }

// Configured rooms match by id, but preventHiding matches the very component, so a second room
// with the same id is not kept by it. An unset entry there gives null and matches nothing.
bool DynamicFloorsView::IsShown(const RoomId& room, const std::vector<std::string>& roomIds) const {
    if (std::find(roomIds.begin(), roomIds.end(), room.id) != roomIds.end()) return true;
    return std::any_of(preventHiding.begin(), preventHiding.end(),
                       [&room](const engine::Ref<RoomId>& kept) { return kept.Get() == &room; });
}

CameraNode* DynamicFloorsView::NodeOf(const RoomId& room, std::size_t column) const {
    CameraNode* node = room.gameObject()->GetComponentInChildren<CameraNode>(true);
    if (!node) {
        LOG("Setup").Error("\"{0}\" columns[{1}]: room \"{2}\" has no CameraNode", gameObject()->name(), column,
                           room.id);
    }
    return node;
}

std::vector<std::vector<CameraNode*>> DynamicFloorsView::LayOutColumns(const std::vector<std::string>& roomIds) {
    std::vector<std::vector<CameraNode*>> nodes;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::vector<CameraNode*> column;
        RoomId* start = columns[c].start.Get();
        if (!start) {
            LOG("Setup").Error("\"{0}\" columns[{1}] has no start", gameObject()->name(), c);
        } else if (CameraNode* node = NodeOf(*start, c)) {
            column.push_back(node);
        }
        // Each hidden room leaves its slot for the next shown room above it.
        std::deque<engine::Vector3> freeSlots;
        for (std::size_t s = 0; s < columns[c].stack.size(); ++s) {
            RoomId* room = columns[c].stack[s].Get();
            // An empty entry adds no slot, so nothing moves down on its account.
            if (!room) {
                LOG("Setup").Error("\"{0}\" columns[{1}].stack[{2}] is empty", gameObject()->name(), c, s);
                continue;
            }
            engine::Transform* transform = room->transform();
            // The position is read before the room can move, and queued even for a hidden room.
            // With A, B and C at heights 1, 2 and 3 and B hidden, A takes 1, B leaves 2, C queues
            // 3 but takes 2, and 3 stays unused. The queue is never empty at front(), since the
            // room's own slot has just gone in.
            freeSlots.push_back(transform->position());
            if (!IsShown(*room, roomIds)) {
                room->gameObject()->SetActive(false);
                continue;
            }
            transform->SetPosition(freeSlots.front());
            freeSlots.pop_front();
            room->gameObject()->SetActive(true);
            // A room without a node still fills its slot but is left out of the graph, so the node
            // above it links straight to the one below.
            if (CameraNode* node = NodeOf(*room, c)) column.push_back(node);
        }
        // Pushed even when empty, so that an index in nodes is the same as in columns.
        nodes.push_back(std::move(column));
    }
    return nodes;
}

void DynamicFloorsView::ConnectFloors(const std::vector<std::vector<CameraNode*>>& nodes) {
    std::size_t floors = 0;
    for (const auto& column : nodes) floors = std::max(floors, column.size());
    // Goes floor by floor and left to right, and each node links only to neighbours already
    // visited, in both directions. Since a node's links are cleared on its own visit, the Right
    // and Up links it gets later survive; another order could wipe them.
    for (std::size_t f = 0; f < floors; ++f) {
        for (std::size_t c = 0; c < nodes.size(); ++c) {
            if (f >= nodes[c].size()) continue;
            CameraNode& node = *nodes[c][f];
            node.RemoveConnections(Direction::Up);
            node.RemoveConnections(Direction::Left);
            node.RemoveConnections(Direction::Right);
            // Only the column directly to the left counts. If it is too short for this floor, the
            // node gets no Left link, even when a column further left is tall enough.
            if (c > 0 && f < nodes[c - 1].size()) {
                CameraNode& left = *nodes[c - 1][f];
                node.AddConnection(Direction::Left, &left);
                left.AddConnection(Direction::Right, &node);
            }
            if (f > 0) {
                CameraNode& below = *nodes[c][f - 1];
                // Down is cleared only above the ground floor, so ground-floor nodes keep the Down
                // links they came with.
                node.RemoveConnections(Direction::Down);
                node.AddConnection(Direction::Down, &below);
                below.AddConnection(Direction::Up, &node);
            }
        }
    }
}

ENGINE_REGISTER_RECORD(DynamicFloorsView::RoomsColumn, [](auto& type) {
    type.Field("start", &DynamicFloorsView::RoomsColumn::start).Field("stack", &DynamicFloorsView::RoomsColumn::stack);
});

ENGINE_REGISTER_COMPONENT(DynamicFloorsView, [](auto& type) {
    type.Field("columns", &DynamicFloorsView::columns).Field("preventHiding", &DynamicFloorsView::preventHiding);
});

}  // namespace kelvaro
