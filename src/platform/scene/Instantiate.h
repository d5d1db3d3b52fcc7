#pragma once
// engine::Instantiate: a new instance of a template, or a clone of a live object with its subtree.
// A clone copies the registered fields of its components; references into the cloned subtree
// point to the clones, references outside stay. Unregistered components are not cloned (a warning).
// Both are awake when the call returns (Awake and OnEnable have run).

#include <string_view>
#include <type_traits>

// GameObject complete: overload resolution tells an object from a component by its class.
#include "platform/object/GameObject.h"
#include "platform/scene/Resources.h"

namespace engine {

// Under `parent` with the template's local transform, or at the root of the active scene.
GameObject* Instantiate(const TemplateHandle& prefab, Transform* parent = nullptr);
// The template "Prefabs/..." (loaded through Resources); null with a log line when it is missing.
GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
// Under `parent` with the original's local transform, or at the root of the active scene where
// the original is in the world.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

// The clone's counterpart of `original`, a component whose object is cloned.
Component* InstantiateComponent(const Component* original, Transform* parent);

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent));
}

}  // namespace engine
