#pragma once
// The demo's rolling hills: a procedural mesh with vertex colours, built once from its fields.

#include "platform/base/Math.h"
#include "platform/object/Component.h"

namespace engine {

class DemoHills : public Component {
public:
    float width = 20.0f;
    float height = 1.5f;
    float depth = 3.0f;  // how far the ground reaches below its object
    float waves = 3.0f;
    int segments = 48;
    Color top{0.49f, 0.80f, 0.31f, 1.0f};
    Color bottom{0.22f, 0.56f, 0.24f, 1.0f};

    void Awake() override;
};

}  // namespace engine
