#pragma once
// RandomItemDecoration: one of several variants (a poster, a plant) shown, picked at random
// when the object is made.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class RandomItemDecoration : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> items;

    void Awake() override;
};

}  // namespace kelvaro
