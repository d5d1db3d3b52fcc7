#pragma once
// The station's floors: columns of rooms, one room per floor. When the station starts, the rooms
// the configuration does not list are taken out, the rooms above them move down into the free
// floor slots, and the camera's neighbour graph is rebuilt to match.

#include <string>
#include <vector>

#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"

namespace kelvaro {

class CameraNode;
class RoomId;

class DynamicFloorsView : public engine::View {
public:
    struct RoomsColumn {
        // The ground-floor room: always shown, never moved.
        engine::Ref<RoomId> start;
        // The rooms above it, bottom to top, each placed in the scene at its own floor slot.
        std::vector<engine::Ref<RoomId>> stack;
    };

    std::vector<RoomsColumn> columns;
    // Rooms that stay even when the configuration does not list them.
    std::vector<engine::Ref<RoomId>> preventHiding;

    engine::Signal<> onStart;

    void Start() override;

    void Setup(const std::vector<std::string>& roomIds);

private:
    // The shown rooms' camera nodes of each column, ground floor first.
    std::vector<std::vector<CameraNode*>> LayOutColumns(const std::vector<std::string>& roomIds);
    static void ConnectFloors(const std::vector<std::vector<CameraNode*>>& nodes);
    CameraNode* NodeOf(const RoomId& room, std::size_t column) const;
    bool IsShown(const RoomId& room, const std::vector<std::string>& roomIds) const;
};

}  // namespace kelvaro
