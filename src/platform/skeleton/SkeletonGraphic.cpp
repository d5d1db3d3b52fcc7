#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonGraphic, [](auto& type) { SkeletonGraphic::DescribeFields(type); });

}  // namespace engine
