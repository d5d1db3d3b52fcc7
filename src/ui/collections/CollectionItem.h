#pragma once
// CollectionItem: one cell of the collections popup, on the template "Prefabs/CollectionItem"
// (which carries the cell's toggle). It shows an item's picture, lit when the item is collected
// and darkened when not, and plays the cell's highlight, sparkles and bounce.

#include <string>

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
class Image;
class Toggle;
class TweenAnimation;
}  // namespace engine

namespace kelvaro {

class CollectionItem : public engine::Component {
public:
    static constexpr const char* RESOURCE_PATH = "Prefabs/CollectionItem";
    static constexpr const char* ANIMATION_SCALE_UP = "scale_up";
    static constexpr const char* ANIMATION_BOUNCE = "bounce";
    // Uncollected items are drawn as dark shapes.
    static constexpr engine::Color DARKENED{0.0f, 0.0f, 0.0f, 0.75f};
    static constexpr float HIGHLIGHT_DEPTH = -10.0f;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::TweenAnimation> highlightAnimation;
    engine::Ref<engine::TweenAnimation> checkmarkAnimation;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> particles;

    // The item's picture on `background`, fitted inside the background's rectangle as authored.
    void SetItem(const std::string& id);
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    void Highlight();
    void Bounce();

    const std::string& itemId() const { return _itemId; }

    void Awake() override;
    void Start() override;

private:
    engine::Toggle* toggle() const;

    bool _isActive = false;
    std::string _itemId;
};

}  // namespace kelvaro
