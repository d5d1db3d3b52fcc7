/*
 * Links two floors by joining their left nodes and their right nodes. Connect picks the pairs, and
 * ConnectMutually rewrites the link lists of both nodes in a pair so that each leads to the other.
 */
#include "station/camera/CameraNodeConnector.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CameraNodeConnector"};

}  // namespace

void CameraNodeConnector::Connect(CameraNodeConnector& other, CameraNode::Direction direction) {
    if (!nodeRight || !other.nodeRight || !nodeLeft || !other.nodeLeft) {
        LOG("Connect").Warning("{0} or {1} lacks nodeLeft or nodeRight; the missing side stays unlinked",
                               gameObject()->Path(), other.gameObject()->Path());
    }
    // Each side is linked on its own, so floors that both have only a right node still get that
    // link after the warning.
    if (nodeRight && other.nodeRight) ConnectMutually(nodeRight.Get(), other.nodeRight.Get(), direction);
    if (nodeLeft && other.nodeLeft) ConnectMutually(nodeLeft.Get(), other.nodeLeft.Get(), direction);
}

void CameraNodeConnector::ConnectMutually(CameraNode* target, CameraNode* node, CameraNode::Direction direction) {
    if (!target || !node) {
        LOG("ConnectMutually").Warning("A camera node is missing; no connection {0} is made", direction);
        return;
    }
    const CameraNode::Direction inverse = CameraNode::Connection::Inverse(direction);
    // Clearing before adding leaves exactly one neighbour in that direction, as MoveToDirection
    // requires. For Up, target's Up entries give way to node, and node's Down entries give way to
    // target.
    target->RemoveConnections(direction);
    target->AddConnection(direction, node);
    node->RemoveConnections(inverse);
    node->AddConnection(inverse, target);
}

ENGINE_REGISTER_COMPONENT(CameraNodeConnector, [](auto& type) {
    type.Field("nodeLeft", &CameraNodeConnector::nodeLeft).Field("nodeRight", &CameraNodeConnector::nodeRight);
});

}  // namespace kelvaro
