#pragma once
// The host's more-games page: the button is there only on the store platform that offers it.

#include "platform/object/Component.h"

namespace kelvaro {

class MoreGameButton : public engine::Component {
public:
    void Start() override;
    void OpenMore();
};

}  // namespace kelvaro
