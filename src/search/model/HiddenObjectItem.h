#pragma once
// The picture of an item: the component on the root of each item's template ("Prefabs/Items/{id}").
// The hiding places, the officers' speech bubbles and the collections popup all show it.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace kelvaro {

class HiddenObjectItem : public engine::Component {
public:
    static constexpr const char* RESOURCE_PATH_FORMAT = "Prefabs/Items/{0}";

    enum class VerticalAlignment : std::int32_t { Top = 0, Center = 1, Bottom = 2 };
    ENGINE_NESTED_ENUM_NAMES(VerticalAlignment, {VerticalAlignment::Top, "Top"},
                             {VerticalAlignment::Center, "Center"}, {VerticalAlignment::Bottom, "Bottom"})

    // "Prefabs/Items/" followed by the id.
    static std::string GetResourcePath(std::string_view itemId);

    void Awake() override;

    // The picture's sprite (null when the template has no sprite renderer).
    engine::SpriteHandle sprite() const;
    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }

    // Bottom: the picture stands on the object's origin; Top: it hangs from it; Center: centred on it.
    void SetVerticalAlignment(VerticalAlignment alignment);
    void SetSortingLayer(std::string_view layer, int order);

private:
    // The first sprite renderer among the object's children (the object's own included).
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace kelvaro
