#pragma once
// SceneManager: the loaded scenes, additive and single loads and unloads. Every operation does its
// work in the frame's scene-operations phase, never inside the call that starts it: a load reads
// its document in the first frame (progress 0.98) and activates in a later one (progress 1).
// Loads activate in the order they were asked for. Objects created without a parent join the
// active scene (the first loaded, unless set).

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Scene.h"

namespace engine {

class World;

class SceneManager {
public:
    // Single replaces every loaded scene (objects kept with DontDestroyOnLoad stay) when it activates.
    static AsyncOperationHandle LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    static AsyncOperationHandle UnloadSceneAsync(std::string_view name);
    static AsyncOperationHandle UnloadSceneAsync(Scene* scene);

    // In load order.
    static std::vector<Scene*> GetLoadedScenes();
    static std::size_t sceneCount();
    static Scene* GetSceneAt(std::size_t index);
    // The first loaded scene of that name, or null.
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(Scene* scene);
    // The scene that holds an object; null for objects kept with DontDestroyOnLoad.
    static Scene* SceneOf(const GameObject* object);
    static bool HasPendingOperations();

private:
    friend void InstallScenes(World& world);
    static void ProcessOperations();
    static void Activate(AsyncOperation& operation);
    static void Unload(AsyncOperation& operation);
    static void EndScene(Scene* scene);
};

}  // namespace engine
