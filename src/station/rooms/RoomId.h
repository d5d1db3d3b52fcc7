#pragma once
// Names a room of the station: the key of the room in the configuration and in the search's data.

#include <string>

#include "platform/object/Component.h"

namespace kelvaro {

class RoomId : public engine::Component {
public:
    std::string id;
};

}  // namespace kelvaro
