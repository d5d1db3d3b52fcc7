#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation, [](auto& type) { SkeletonAnimation::DescribeFields(type); });

}  // namespace engine
