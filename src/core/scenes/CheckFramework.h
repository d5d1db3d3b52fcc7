#pragma once
// Placed in main scenes so that they can be opened on their own while authoring: when the first
// scene is not loaded and no context runs, it starts the game from the beginning.

#include "platform/object/Component.h"

namespace kelvaro {

class CheckFramework : public engine::Component {
public:
    void Awake() override;
};

}  // namespace kelvaro
