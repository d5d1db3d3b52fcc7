#pragma once
// The evidence room: one display piece per unit of loot the child has seized on patrols, filled
// up in list order.

#include <cstdint>
#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class UserState;

class EvidenceRoomView : public engine::View {
public:
    std::vector<engine::Ref<engine::GameObject>> donats;
    std::vector<engine::Ref<engine::GameObject>> dollars;
    std::vector<engine::Ref<engine::GameObject>> gold;
    std::vector<engine::Ref<engine::GameObject>> paintings;

    void Setup(const UserState& userState);
    // Shows the first `count` pieces of the type (all of them when there are fewer).
    void SetLoot(LootTypeId lootType, std::int32_t count);
};

}  // namespace kelvaro
