#pragma once
// Small figure data for the behaviour tests: one bone and named animations of given lengths,
// cached under a path that a figure's dataPath can name. The world's reset forgets it.

#include <string>
#include <utility>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace figure_test {

constexpr float FRAME = 1.0f / 60.0f;

using AnimationLengths = std::vector<std::pair<std::string, float>>;

inline void PutFigure(const std::string& path, const AnimationLengths& animations) {
    std::string json = R"({ "bones": [ { "name": "root" } ], "animations": {)";
    bool first = true;
    for (const auto& [name, seconds] : animations) {
        if (!first) json += ",";
        json += "\"" + name + "\": { \"duration\": " + std::to_string(seconds) + " }";
        first = false;
    }
    json += "} }";
    engine::SkeletonDataCache::Put(path, engine::SkeletonLoader::LoadFromText(json, path + ".json"));
}

// A figure on an object of its own, built from `path`.
inline engine::SkeletonAnimation* MakeFigure(const std::string& name, const std::string& path) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* figure = object->AddComponent<engine::SkeletonAnimation>();
    figure->dataPath = path;
    figure->Initialize();
    return figure;
}

inline std::string Playing(const engine::SkeletonAnimation* figure, int track = 0) {
    const auto entry = figure->animationState()->GetCurrent(track);
    return entry && !entry->IsEmptyAnimation() ? entry->animationName() : std::string();
}

inline void RunFor(float seconds) {
    const int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) engine::World::Get().RunFrame(FRAME);
}

}  // namespace figure_test
