/*
 * Registers skeletonAnimation under its name, so that a scene document can say which figure the
 * view holds.
 */
#include "mission/vehicles/PoliceCarDriverView.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(PoliceCarDriverView, [](auto& type) {
    type.Field("skeletonAnimation", &PoliceCarDriverView::skeletonAnimation);
});

}  // namespace kelvaro
