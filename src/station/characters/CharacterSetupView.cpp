#include "station/characters/CharacterSetupView.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/rooms/RoomId.h"

namespace kelvaro {

void CharacterSetupView::Awake() {
    // The id is known before the view registers, so the mediator reads it at once.
    if (roomId.empty()) {
        if (const RoomId* room = gameObject()->GetComponentInParent<RoomId>()) roomId = room->id;
    }
    engine::View::Awake();
}

ENGINE_REGISTER_COMPONENT(CharacterSetupView, [](auto& type) { type.Field("roomId", &CharacterSetupView::roomId); });

}  // namespace kelvaro
