#pragma once
// Transform: where an object is (position, z rotation in degrees, scale), relative to its parent.
// World values are derived from the parent chain and cached until something above changes.

#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Component.h"

namespace engine {

class Transform final : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;
    void SetRotation(float degrees);
    // Product of the scales up the chain (exact for unrotated or uniformly scaled parents).
    Vector3 lossyScale() const;

    const Matrix2D& localToWorld() const;
    Matrix2D worldToLocal() const { return localToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return localToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return worldToLocal().Apply(world); }

    Transform* parent() const { return _parent; }
    // Keeps the world position, rotation and scale when `worldPositionStays`.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent ? _parent->_children.size() : 0)); }
    bool IsChildOf(const Transform* ancestor) const;
    // A child by name, or a path of names joined by '/' ("Panel/Button").
    Transform* Find(std::string_view path) const;
    Transform* root();

    // Bumped whenever this transform or one above it moves; renderers compare it to their cache.
    std::uint32_t version() const { return _version; }

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void DetachFromParent();

    Vector3 _localPosition{};
    float _localRotation = 0.0f;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix2D _world{};
    mutable float _worldZ = 0.0f;
    mutable bool _dirty = true;
    std::uint32_t _version = 1;
};

}  // namespace engine
