// Figure documents: any text gives a figure or nothing, and a figure it gives can be posed by each
// of its animations and skins and drawn as quads.

#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonQuads.h"
#include "platform/skeleton/Skin.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::shared_ptr<engine::SkeletonData> figure =
        engine::SkeletonLoader::LoadFromText(kelvaro_fuzz::Text(data, size), "skeletons/fuzz");
    if (!figure) return 0;
    engine::Skeleton skeleton(figure);
    engine::AnimationState state(figure);
    std::vector<engine::SkeletonQuad> quads;
    for (const auto& skin : figure->skins()) skeleton.SetSkin(skin);
    for (const engine::Animation& animation : figure->animations()) {
        state.SetAnimation(0, animation.name, true);
        // Into the animation, past its end and round the loop.
        for (const float step : {0.0f, 0.37f, animation.duration, 1.5f}) {
            state.Update(step);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
            quads.clear();
            engine::CollectSkeletonQuads(skeleton, engine::Matrix2D{}, quads);
        }
    }
    return 0;
}
