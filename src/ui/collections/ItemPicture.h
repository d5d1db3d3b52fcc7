#pragma once
// The picture of a hidden item for the interface: an instance of its template "Prefabs/Items/{id}"
// (kept switched off, so that its world sprite never draws), the sprite its HiddenObjectItem
// shows, and that sprite put on an interface image, as large as fits a box.

#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace kelvaro {

class ItemPicture {
public:
    // The item's template instance under `parent`, switched off; null, with one warning naming
    // `owner`, when the item has no template.
    static engine::GameObject* Instantiate(std::string_view itemId, engine::Transform* parent, std::string_view owner);
    // The sprite of the instance's HiddenObjectItem, else of its first sprite renderer; null when none.
    static engine::SpriteHandle SpriteOf(const engine::GameObject& instance);
    // The sprite at its natural proportions, scaled evenly to fill `box` (a small item's picture is
    // as easy to recognise as a large one's); a box of 0 leaves it at its natural size.
    static void Put(engine::Image& image, engine::SpriteHandle sprite, engine::Vector2 box);
};

}  // namespace kelvaro
