/*
 * Translates each saved loot count into a number of active display pieces. Every call sets all
 * pieces of its type, on or off, so it can be repeated with a higher or lower count.
 */
#include "station/rooms/EvidenceRoomView.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "state/UserState.h"

namespace kelvaro {

void EvidenceRoomView::Setup(const UserState& userState) {
    SetLoot(LootTypeId::Donuts, userState.donuts);
    SetLoot(LootTypeId::Dollars, userState.dollars);
    SetLoot(LootTypeId::Goldbars, userState.goldbars);
    SetLoot(LootTypeId::Paintings, userState.paintings);
}

void EvidenceRoomView::SetLoot(LootTypeId lootType, std::int32_t count) {
    std::vector<engine::Ref<engine::GameObject>>* pieces = nullptr;
    switch (lootType) {
        case LootTypeId::Dollars: pieces = &dollars; break;
        case LootTypeId::Donuts: pieces = &donats; break;
        case LootTypeId::Goldbars: pieces = &gold; break;
        case LootTypeId::Paintings: pieces = &paintings; break;
        // Any other loot type has no display here and changes nothing.
        default: return;
    }
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        // With a count of 2 and five pieces, indices 0 and 1 are shown and 2 to 4 hidden. The
        // index is cast to a signed type so that a negative count hides everything instead of
        // turning into a huge unsigned number.
        if (engine::GameObject* piece = (*pieces)[i].Get()) piece->SetActive(static_cast<std::int64_t>(i) < count);
    }
}

ENGINE_REGISTER_COMPONENT(EvidenceRoomView, [](auto& type) {
    type.Field("donats", &EvidenceRoomView::donats)
        .Field("dollars", &EvidenceRoomView::dollars)
        .Field("gold", &EvidenceRoomView::gold)
        .Field("paintings", &EvidenceRoomView::paintings);
});

}  // namespace kelvaro
