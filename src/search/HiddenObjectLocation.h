#pragma once
// A hiding place in a room: it shows its default content until an item is hidden here, and
// answers a touch as found only while it is the search's target (its touch trigger is switched on
// then); at other times what lies here only wiggles (Wiggle), so that no touch goes unanswered.

#include <cstdint>
#include <string>

#include "core/ids/GameIdentifiers.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "search/LocationData.h"
#include "search/model/HiddenObjectItem.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class HiddenObjectLocation : public engine::Component {
public:
    // Set in the scene.
    HiddenObjectSizeId size = HiddenObjectSizeId::Small;  // the largest item size that fits
    engine::Ref<engine::GameObject> touchTrigger;         // active only while this is the target
    engine::Ref<engine::GameObject> defaultItem;          // what lies here when nothing is hidden

    // Set by the search.
    engine::Ref<HiddenObjectItem> item;
    std::int32_t id = 0;  // index in the view's list
    std::string roomId;
    bool touchIsActive = false;

    engine::Signal<std::int32_t> onLocationTouched;

    void Awake() override;

    // Takes `newItem` as the item hidden here (the one before is destroyed), standing on the place.
    void SetItem(HiddenObjectItem* newItem);
    void RemoveItem();
    // Nothing hidden, the default content back, untouchable.
    void Reset();
    void SetTouchActive(bool active);
    // Bound in the scene to the place's touch trigger.
    void OnTouched();
    // Bound to the place's second, always active area below the first: the item or default content
    // shown here squashes with its sound (the place's TouchReaction); nothing while this is the
    // target or nothing is shown.
    void Wiggle();

    LocationData GetData() const { return LocationData{id, size, roomId}; }
};

}  // namespace kelvaro
