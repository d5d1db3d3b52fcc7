#pragma once
// The item display of the station: a framed picture of the item being searched for, which pops in
// a little while after the search has started and goes away when the item is found.

#include <string>

#include "platform/base/Math.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace kelvaro {

class HiddenObjectItem;

class ItemUIView : public engine::View {
public:
    static constexpr float ITEM_POP_UP_DURATION = 0.5f;
    // The child first looks for the item in the room; the reminder comes only after this.
    static constexpr float ITEM_POP_UP_DELAY = 3.0f;

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Image> image;

    void ShowItem(const std::string& id);
    void ResetContent();
    // Lets go of the item shown (the display is emptied).
    void ClaimCurrentItem() { ResetContent(); }

    // The item picture whose sprite is shown, or null.
    HiddenObjectItem* currentItem() const;

    void Awake() override;

private:
    engine::Ref<HiddenObjectItem> _currentItem;
    engine::Ref<engine::GameObject> _instance;
    // The picture's box, as authored.
    engine::Vector2 _imageBox{};
};

}  // namespace kelvaro
