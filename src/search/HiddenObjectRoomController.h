#pragma once
// A room that takes part in the search (its object is tagged "Room"): its hiding places and the
// asker who asks for the room's items, whose accepted requests it passes on.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/object/Subscription.h"
#include "search/HiddenObjectLocation.h"
#include "search/ItemAskerController.h"

namespace kelvaro {

class HiddenObjectRoomController : public engine::Component {
public:
    static constexpr const char* ROOM_TAG = "Room";

    engine::Ref<ItemAskerController> itemAsker;  // may be empty
    // Every hiding place among the room's children, inactive ones included; found when created.
    std::vector<engine::Ref<HiddenObjectLocation>> locations;

    engine::Signal<> onSearchStarted;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The id of the RoomId on the same object ("" without one).
    std::string roomId() const;

    void OnSearchStarted() { onSearchStarted.Raise(); }
    // Hands the picture to the asker (a room without one destroys it).
    void AskForItem(HiddenObjectItem* item);
    void ClearAskForItem();

private:
    engine::Subscription _askerSubscription;
};

}  // namespace kelvaro
