#pragma once
// What the search's mediator knows of a hiding place: its index in the view's list, the largest
// item size it takes, and its room.

#include <cstdint>
#include <string>

#include "core/ids/GameIdentifiers.h"

namespace kelvaro {

struct LocationData {
    std::int32_t id = 0;
    HiddenObjectSizeId size = HiddenObjectSizeId::None;
    std::string roomId;
};

}  // namespace kelvaro
