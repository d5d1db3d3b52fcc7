#pragma once
// PoliceCarDriverView: a figure of the police car's driver outside the car (a location's scene
// shows the officer getting out); its mediator dresses it as the driver of this patrol.

#include "platform/framework/View.h"
#include "platform/object/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class PoliceCarDriverView : public engine::View {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
};

}  // namespace kelvaro
