#pragma once
// Scene: one loaded scene document by name, with the root objects that belong to it.
// Scenes are made and ended by the SceneManager.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return _name; }
    // True from activation until the scene is unloaded.
    bool isLoaded() const { return _loaded; }
    // Roots of the scene, including those created at run time.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    explicit Scene(std::string name) : _name(std::move(name)) {}

    std::string _name;
    bool _loaded = false;
};

}  // namespace engine
