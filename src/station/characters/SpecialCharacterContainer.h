#pragma once
// SpecialCharacterContainer: marks the staff figure of one room (its id is the room's id), so
// that the collections popup can show the room's own officer.

#include <string>

#include "platform/object/Component.h"

namespace kelvaro {

class SpecialCharacterContainer : public engine::Component {
public:
    std::string id;
};

}  // namespace kelvaro
