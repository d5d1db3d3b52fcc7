/*
 * Keeps the one-way links from a viewpoint to its neighbours in a plain list that may hold several
 * entries for one direction. Adding appends and removing clears a whole direction, so replacing a
 * neighbour takes RemoveConnections first and AddConnection after. NodesInDirection reads the list
 * back for the camera's directional moves.
 */
#include "station/camera/CameraNode.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CameraNode"};

}  // namespace

CameraNode::Direction CameraNode::Connection::Inverse(Direction direction) {
    switch (direction) {
        case Direction::Right:
            return Direction::Left;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        default:
            return Direction::Down;
    }
}

float CameraNode::x() const { return position().x; }
float CameraNode::y() const { return position().y; }
engine::Vector3 CameraNode::position() const { return transform()->position(); }

// Erases every entry of that direction, dead ones included, and keeps the order of the rest.
void CameraNode::RemoveConnections(Direction direction) {
    connections.erase(std::remove_if(connections.begin(), connections.end(),
                                     [direction](const Connection& c) { return c.direction == direction; }),
                      connections.end());
}

void CameraNode::AddConnection(Direction direction, CameraNode* node) {
    if (!node) {
        LOG("AddConnection").Warning("{0} got no node for direction {1}", gameObject()->Path(), direction);
        return;
    }
    // Duplicates are not checked. Adding a second node for Up makes NodesInDirection return two,
    // and MoveToDirection then refuses to move that way.
    connections.push_back(Connection{direction, engine::Ref<CameraNode>(node)});
}

std::vector<CameraNode*> CameraNode::NodesInDirection(Direction direction) const {
    std::vector<CameraNode*> found;
    for (const Connection& c : connections) {
        if (c.direction != direction) continue;
        // A dead entry does not count: of two links Up with one node destroyed, a single neighbour
        // remains and the move works.
        if (CameraNode* node = c.node.Get()) found.push_back(node);
    }
    return found;
}

ENGINE_REGISTER_RECORD(CameraNode::Connection, [](auto& type) {
    type.Field("direction", &CameraNode::Connection::direction).Field("node", &CameraNode::Connection::node);
});

ENGINE_REGISTER_COMPONENT(CameraNode, [](auto& type) {
    type.Field("cameraSize", &CameraNode::cameraSize).Field("connections", &CameraNode::connections);
});

}  // namespace kelvaro
