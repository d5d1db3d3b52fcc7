#pragma once
// CameraNodeConnector: the two room nodes of one floor, linked to the floor above or below as
// mutual neighbours (left to left, right to right), replacing what those nodes had in that direction.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "station/camera/CameraNode.h"

namespace kelvaro {

class CameraNodeConnector : public engine::Component {
public:
    engine::Ref<CameraNode> nodeLeft;
    engine::Ref<CameraNode> nodeRight;

    void ConnectTop(CameraNodeConnector& other) { Connect(other, CameraNode::Direction::Up); }
    void ConnectBottom(CameraNodeConnector& other) { Connect(other, CameraNode::Direction::Down); }
    void Connect(CameraNodeConnector& other, CameraNode::Direction direction);

    // `node` becomes the one neighbour of `target` in `direction`, and `target` the one of `node`
    // in the inverse direction. A missing node is refused with a warning.
    static void ConnectMutually(CameraNode* target, CameraNode* node, CameraNode::Direction direction);
};

}  // namespace kelvaro
