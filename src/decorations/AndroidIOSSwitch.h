#pragma once
// AndroidIOSSwitch: keeps the objects meant for one kind of phone only in the state this build
// wants: the `androidOnly` ones shown and the `iOSOnly` ones hidden, whatever switches them.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class AndroidIOSSwitch : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> androidOnly;
    std::vector<engine::Ref<engine::GameObject>> iOSOnly;

    // Every frame, as something else (an animation, a screen's show) may switch them back.
    void Update() override;
};

}  // namespace kelvaro
