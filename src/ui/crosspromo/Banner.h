#pragma once
// One banner of the cross-promotion: it drops in from above and leaves upwards.

#include "platform/object/Component.h"

namespace kelvaro {

class Banner : public engine::Component {
public:
    static constexpr float UI_TRANSITION_DURATION = 0.75f;
    static constexpr float DROP_HEIGHT = 300.0f;

    void Show(bool alreadyActive);
    void Hide();
};

}  // namespace kelvaro
