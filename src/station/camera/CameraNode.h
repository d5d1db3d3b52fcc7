#pragma once
// CameraNode: a viewpoint of the station's camera (the overview, or one room) and the neighbours a
// swipe reaches from it. The scene sets the connections; the floors rebuild them at run time with
// RemoveConnections and AddConnection (or CameraNodeConnector for a whole floor).

#include <cstdint>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"

namespace kelvaro {

class CameraNode : public engine::Component {
public:
    struct Connection {
        enum class Direction : std::int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };
        ENGINE_NESTED_ENUM_NAMES(Direction, {Direction::Up, "Up"}, {Direction::Right, "Right"},
                                 {Direction::Down, "Down"}, {Direction::Left, "Left"})

        // Right and Left swap, Down gives Up; Up, and any value outside the enumeration, gives Down.
        static Direction Inverse(Direction direction);

        Direction direction = Direction::Up;
        engine::Ref<CameraNode> node;
    };
    using Direction = Connection::Direction;

    // Half the visible height at this node on a 16:9 screen; AspectRatioWidthScaler adapts it.
    float cameraSize = engine::Camera::DEFAULT_ORTHOGRAPHIC_SIZE;
    std::vector<Connection> connections;

    // The node's world position.
    float x() const;
    float y() const;
    engine::Vector3 position() const;

    void RemoveConnections(Direction direction);
    // One way only: a swipe towards `direction` from here leads to `node`. A null node is refused
    // with a warning.
    void AddConnection(Direction direction, CameraNode* node);
    // The neighbours in `direction`, in the order of `connections`; dead ones are left out.
    std::vector<CameraNode*> NodesInDirection(Direction direction) const;
};

}  // namespace kelvaro
