/*
 * Builds an item from a JSON object, where a missing or wrong field throws, so the caller never
 * gets a half-filled item.
 */
#include "config/HiddenObjectItem.h"

#include "config/ConfigJson.h"

namespace kelvaro {

std::shared_ptr<HiddenObjectItem> HiddenObjectItem::FromJson(const nlohmann::json& data) {
    auto item = std::make_shared<HiddenObjectItem>();
    item->id = ConfigJson::RequireText(data, "id");
    item->roomId = ConfigJson::RequireText(data, "roomId");
    item->size = ConfigJson::RequireEnum<HiddenObjectSizeId>(data, "size");
    return item;
}

}  // namespace kelvaro
