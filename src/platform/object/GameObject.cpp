/*
 * Builds game objects and keeps their scene, active state and place in the hierarchy consistent.
 * An object's effective state is its own flag combined with its parent's effective state;
 * UpdateActiveInHierarchy recomputes it after creation, SetActive or a change of parent, and
 * carries changes down the tree. The world holds the object list, runs component enabling and
 * disabling, and queues destruction. Suspended objects still track their state, but their
 * components are not enabled or disabled from here.
 */
#include "platform/object/GameObject.h"

#include "platform/object/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    // The transform does not go through AttachComponent, so its owner and life-cycle flags are set
    // by hand, as if it had already been awoken, started and enabled.
    transform->_gameObject = this;
    transform->_awoken = true;
    transform->_started = true;
    transform->_enabledCalled = true;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* object = new GameObject(std::move(name));
    World& world = World::Get();
    world.Adopt(object);
    if (parent) {
        // The parent link is made directly here, so scene and suspension are copied from the
        // parent by hand. Both must be set before UpdateActiveInHierarchy, which reads the parent
        // and the suspended flag.
        object->_scene = parent->gameObject()->_scene;
        object->_suspended = parent->gameObject()->_suspended;
        object->_transform->_parent = parent;
        parent->_children.push_back(object->_transform);
    } else {
        object->_scene = world.creationScene();
    }
    object->UpdateActiveInHierarchy();
    return object;
}

void GameObject::Destroy(Object* object) { World::Get().QueueDestroy(object); }

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Applied from the root, so the whole tree containing the object loses its scene, not just the
    // object.
    Transform* root = object->_transform->root();
    root->gameObject()->SetSceneRecursive(nullptr);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* g : World::Get().objects()) {
        if (g->_activeInHierarchy && !g->IsBeingDestroyed() && g->_tag == tag) return g;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : World::Get().objects()) {
        if (g->_activeInHierarchy && !g->IsBeingDestroyed() && g->_tag == tag) out.push_back(g);
    }
    return out;
}

// Searches depth first without recursion and leaves out this object itself. Inactive descendants
// are included, unlike in FindWithTag.
std::vector<GameObject*> GameObject::FindChildrenWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (g != this && g->_tag == tag && !g->IsBeingDestroyed()) out.push_back(const_cast<GameObject*>(g));
        const auto& children = g->_transform->children();
        // Pushed in reverse so that the first child is popped first and results follow hierarchy
        // order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return out;
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (Transform* p = _transform->parent(); p; p = p->parent()) path = p->gameObject()->_name + "/" + path;
    return path;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint32_t hookMask) {
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->_hookMask = hookMask;
    _components.push_back(std::move(component));
    World& world = World::Get();
    // Owner, mask and list entry are in place before the world learns of the component, as
    // enabling it may run its hooks.
    world.RegisterHooks(raw);
    if (_activeInHierarchy && !_suspended) world.Enable(raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    Transform* parent = _transform->parent();
    // An object that loses its parent keeps the scene it had.
    if (parent) SetSceneRecursive(parent->gameObject()->_scene);
    UpdateActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (Transform* child : _transform->children()) child->gameObject()->SetSceneRecursive(scene);
}

void GameObject::UpdateActiveInHierarchy() {
    Transform* parent = _transform->parent();
    const bool shouldBeActive = _activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    // Children depend on this object only through its effective state, so if that is unchanged the
    // subtree needs no visit.
    if (shouldBeActive == _activeInHierarchy) return;
    _activeInHierarchy = shouldBeActive;
    World& world = World::Get();
    if (!_suspended && !IsBeingDestroyed()) {
        if (shouldBeActive) {
            // Walked by index because a hook may attach a component, which can reallocate the
            // vector and would invalidate iterators.
            for (std::size_t i = 0; i < _components.size(); ++i) world.Enable(_components[i].get());
        } else {
            for (std::size_t i = 0; i < _components.size(); ++i) world.Disable(_components[i].get());
            world.NotifyDeactivated(this);
        }
    }
    // A hook above may have changed this object again; follow what it is now.
    if (_activeInHierarchy != shouldBeActive) return;
    // A copy, since hooks run in the recursion may add or move children.
    const std::vector<Transform*> children = _transform->children();
    for (Transform* child : children) child->gameObject()->UpdateActiveInHierarchy();
}

// Component members that need GameObject and World.
Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return _gameObject ? _gameObject->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !IsBeingDestroyed() && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Set before the world is told, so isActiveAndEnabled already gives the new answer during that
    // call.
    _enabled = enabled;
    if (enabled) World::Get().Enable(this);
    else World::Get().Disable(this);
}

}  // namespace engine
