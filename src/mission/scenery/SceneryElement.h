#pragma once
// SceneryElement: one piece of a scenery (a road piece, a row of houses, a bush) laid edge to edge
// with its neighbours; its transform x is its centre and `width` its length along the road.

#include "platform/object/Component.h"

namespace kelvaro {

class SceneryElement : public engine::Component {
public:
    float width = 10.0f;
};

}  // namespace kelvaro
