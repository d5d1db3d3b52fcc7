#pragma once
// GameObject: a named thing in a scene with one Transform, children and components.
// Objects are made with GameObject::Create and end with Destroy (at the end of the frame).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new, active object under `parent` (or at the root of the active scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Marks an object (and its subtree) or a component for destruction at the end of the frame.
    static void Destroy(Object* object);
    // Keeps a root object (with its subtree) loaded across scene changes.
    static void DontDestroyOnLoad(GameObject* object);

    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }
    // Path of names from the root, "Root/Panel/Button".
    std::string Path() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component), HookMaskOf<T>());
        return raw;
    }
    // Adds a component made elsewhere (the component registry); `hookMask` from HookMaskOf.
    Component* AttachComponent(std::unique_ptr<Component> component, std::uint32_t hookMask);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) out.push_back(t);
        }
        return out;
    }
    // Depth-first from this object; inactive objects are searched only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : _transform->children()) {
            if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->_transform->parent() ? g->_transform->parent()->gameObject() : nullptr) {
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Searches the subtree (inactive objects included) for objects with this tag.
    std::vector<GameObject*> FindChildrenWithTag(std::string_view tag) const;

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;

    explicit GameObject(std::string name);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) out.push_back(t);
        }
        for (Transform* child : _transform->children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    void OnParentChanged();
    void UpdateActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    // While a document is being built, life-cycle calls wait until the whole tree is ready.
    bool _suspended = false;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _worldIndex = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
