/*
 * Chooses a room's first state from the House's list of rooms to unveil, and takes the room off
 * that list once its cover is gone. Hints arrive as events heard by every room, so each one
 * compares the id itself.
 */
#include "station/rooms/RoomMediator.h"

#include <algorithm>

#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "platform/framework/Injector.h"
#include "station/house/House.h"

namespace kelvaro {

void RoomMediator::Inject(engine::Injector& in) {
    in.Get(house);
    in.Get(configuration);
}

void RoomMediator::OnRegister() {
    RoomView* v = view.Get();
    if (!v) return;
    subscriptions += v->onUnveiled.Connect([this] { OnUnveiled(); });
    const std::string id = v->id();
    const auto& unveil = house->roomsToUnveil;
    const bool covered = std::find(unveil.begin(), unveil.end(), id) != unveil.end();
    v->SetState(covered ? RoomView::State::Unveil : RoomView::State::Unlocked);
    v->HideHighlight();
    Listen<EventId::ROOM_HIGHLIGHT>(&RoomMediator::ShowHighlight);
    Listen<EventId::HO_ITEM_FOUND>(&RoomMediator::HideHighlight);
}

void RoomMediator::ShowHighlight(const std::string& roomId) {
    RoomView* v = view.Get();
    if (v && roomId == v->id()) v->ShowHighlight();
}

// Takes no room id: any item found clears the hint, whichever room it was in.
void RoomMediator::HideHighlight() {
    if (RoomView* v = view.Get()) v->HideHighlight();
}

void RoomMediator::OnUnveiled() {
    RoomView* v = view.Get();
    if (!v) return;
    auto& unveil = house->roomsToUnveil;
    // Removes every copy of the id, so that a later registration against the same House starts the
    // room unlocked.
    unveil.erase(std::remove(unveil.begin(), unveil.end(), v->id()), unveil.end());
    v->SetState(RoomView::State::Unlocked);
}

}  // namespace kelvaro
