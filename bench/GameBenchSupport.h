#pragma once
// What the benchmarks of the game's real scenes share: a frame of fixed time, loading a scene
// additively and running frames until it is there, and a clean world between benchmarks.

#include <string>

#include "core/utils/Singleton.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"

namespace game_bench {

constexpr float FRAME = 1.0f / 60.0f;

inline bool IsLoaded(const std::string& name) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
    return scene && scene->isLoaded();
}

// Loads `name` beside what is loaded, running frames until it is there (a second at most).
inline bool Load(const std::string& name) {
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    for (int i = 0; i < 60 && !IsLoaded(name); ++i) engine::World::Get().RunFrame(FRAME);
    return IsLoaded(name);
}

// No objects, models, saved progress or cached assets left from the benchmark before.
inline void Clean() {
    engine::World::Get().Reset();
    kelvaro::Singleton::ResetAll();
    engine::PreferenceStore::Shared().DeleteAll();
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::UseDefaultRoots();
}

}  // namespace game_bench
