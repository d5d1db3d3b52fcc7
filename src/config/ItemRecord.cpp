/*
 * Builds one shared record from a JSON object, field by field; the first field that fails throws,
 * so no partly filled record gets out.
 */
#include "config/ItemRecord.h"

#include <nlohmann/json.hpp>

#include "config/ConfigJson.h"

namespace kelvaro {

std::shared_ptr<ItemRecord> ItemRecord::FromJson(const nlohmann::json& data) {
    auto item = std::make_shared<ItemRecord>();
    item->id = ConfigJson::RequireText(data, "id");
    item->roomId = ConfigJson::RequireText(data, "roomId");
    item->size = ConfigJson::RequireEnum<HiddenObjectSizeId>(data, "size");
    return item;
}

}  // namespace kelvaro
