/*
 * Gathers the hiding places below the room's object and stands between the view and the room's
 * asker. Requests go down: asking and clearing are handed to the asker if there is one. The
 * accepted request comes back up: while the component is enabled, the asker's signal is raised
 * again as the room's own, so a listener needs to know the room and not its asker.
 */
#include "search/HiddenObjectRoomController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/rooms/RoomId.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HiddenObjectRoomController"};

}  // namespace

void HiddenObjectRoomController::Awake() {
    locations.clear();
    for (HiddenObjectLocation* place : gameObject()->GetComponentsInChildren<HiddenObjectLocation>(true)) {
        locations.emplace_back(place);
    }
}

void HiddenObjectRoomController::OnEnable() {
    if (ItemAskerController* asker = itemAsker.Get()) {
        _askerSubscription = asker->onSearchStarted.Connect(this, [this] { OnSearchStarted(); });
    }
}

// A disabled room relays nothing; OnEnable connects afresh to whichever asker the field holds
// then.
void HiddenObjectRoomController::OnDisable() { _askerSubscription.Reset(); }

std::string HiddenObjectRoomController::roomId() const {
    const RoomId* room = GetComponent<RoomId>();
    return room ? room->id : std::string{};
}

void HiddenObjectRoomController::AskForItem(HiddenObjectItem* item) {
    LOG("AskForItem").Info("id={0}", roomId());
    ItemAskerController* asker = itemAsker.Get();
    if (!asker) {
        LOG("AskForItem").Warning("{0} has no itemAsker; nobody asks for {1}", gameObject()->Path(),
                                  item ? item->gameObject()->name() : std::string("the item"));
        // The caller has already given the picture away, so it would stay in the scene without an
        // owner if it were not destroyed here.
        if (item) engine::GameObject::Destroy(item->gameObject());
        return;
    }
    asker->AskForItem(item);
}

void HiddenObjectRoomController::ClearAskForItem() {
    if (ItemAskerController* asker = itemAsker.Get()) asker->Clear();
}

ENGINE_REGISTER_COMPONENT(HiddenObjectRoomController, [](auto& type) {
    type.Field("itemAsker", &HiddenObjectRoomController::itemAsker)
        .Field("locations", &HiddenObjectRoomController::locations)
        .Method("OnSearchStarted", &HiddenObjectRoomController::OnSearchStarted);
});

}  // namespace kelvaro
