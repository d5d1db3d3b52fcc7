#pragma once
// One configured hidden item, as read from "config/items": its id (which also names its picture), the room whose collection it
// belongs to, and the size of hiding place it needs. The hidden-object model names it as
// HiddenObjects::Item. Records are shared, so identity comparisons between them are meaningful.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ids/GameIdentifiers.h"

namespace kelvaro {

class ItemRecord {
public:
    std::string id;
    std::string roomId;
    HiddenObjectSizeId size = HiddenObjectSizeId::None;

    // Reads "id", "roomId" and "size" (a name); throws naming the field that is wrong.
    static std::shared_ptr<ItemRecord> FromJson(const nlohmann::json& data);
};

}  // namespace kelvaro
