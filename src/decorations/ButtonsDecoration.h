#pragma once
// ButtonsDecoration: a panel of lamps of which one is lit at a time, hopping about in its active
// phases (see PhasedDecoration).

#include <vector>

#include "decorations/PhasedDecoration.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class ButtonsDecoration : public PhasedDecoration {
public:
    std::vector<engine::Ref<engine::GameObject>> items;

protected:
    void ShowRandom() override;
};

}  // namespace kelvaro
