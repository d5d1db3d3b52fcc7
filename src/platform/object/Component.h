#pragma once
// Component: behaviour attached to a GameObject. Override only the hooks you need; the world
// walks a hook only for the components whose class overrides it.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/object/Object.h"
#include "platform/object/Ref.h"

namespace engine {

class GameObject;
class Transform;
struct Collision2D;
struct PointerEvent;

class Component : public Object {
public:
    // Per-frame hooks that a class may override; computed from the class, see HookMaskOf.
    enum HookBits : std::uint32_t {
        HOOK_UPDATE = 1u << 0,
        HOOK_LATE_UPDATE = 1u << 1,
        HOOK_FIXED_UPDATE = 1u << 2,
    };

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Type name as registered for scene documents ("" for unregistered classes).
    const std::string& typeName() const { return _typeName; }

protected:
    Component() = default;

public:
    // Life-cycle hooks, called by the world.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts between colliders (fixtures of the physics world); `other` is the other collider's object.
    virtual void OnTriggerEnter2D(GameObject* /*other*/) {}
    virtual void OnTriggerExit2D(GameObject* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Pointer callbacks for the object under the pointer (interface element or collider).
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class TypeInfo;

    GameObject* _gameObject = nullptr;
    std::string _typeName;
    std::uint32_t _hookMask = 0;
    std::int32_t _hookSlot[3] = {-1, -1, -1};
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
};

// The hooks that T overrides, found at compile time: a member pointer to an inherited hook
// still has Component as its class.
template <class T>
constexpr std::uint32_t HookMaskOf() {
    static_assert(std::is_base_of_v<Component, T>);
    std::uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= Component::HOOK_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= Component::HOOK_LATE_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= Component::HOOK_FIXED_UPDATE;
    return mask;
}

}  // namespace engine
