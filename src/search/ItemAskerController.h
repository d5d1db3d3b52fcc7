#pragma once
// The base of whoever asks the child for an item in a room (the room's officer, or the ghost):
// it is handed the item's picture to hold up and reports when the child has accepted the request.

#include <cstdint>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "search/model/HiddenObjectItem.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class ItemAskerController : public engine::Component {
public:
    static constexpr const char* SORTING_LAYER_OVERLAY = "Overlay";
    static constexpr int ITEM_SORTING_ORDER = 100;

    enum class State : std::int32_t { Inactive = 0, GetAttention = 1, AskForItem = 2, SearchStarted = 3 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::Inactive, "Inactive"}, {State::GetAttention, "GetAttention"},
                             {State::AskForItem, "AskForItem"}, {State::SearchStarted, "SearchStarted"})

    // Raised once the child has accepted the request: the item's hiding place becomes touchable.
    engine::Signal<> onSearchStarted;

    // Takes the picture of the item to ask for (it owns it from now on).
    virtual void AskForItem(HiddenObjectItem* item);
    // Stops asking and destroys the picture.
    virtual void Clear() {}
    // Bound in the scene to the asker's touch trigger.
    virtual void OnClick() {}

    State state() const { return _state; }

protected:
    // The picture under `container`, unscaled at its origin, drawn over the room.
    static void HoldItem(HiddenObjectItem* item, engine::GameObject* container);
    // Destroys every child of `container`.
    static void DropItems(engine::GameObject* container);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

    State _state = State::Inactive;
};

}  // namespace kelvaro
