/*
 * Keeps the parent/child links and derives world placement from local values on demand. Setters
 * store local values and mark the subtree dirty; the next read through localToWorld recomputes the
 * matrix and world z, cleaning the parents first. World setters convert into the parent's space
 * and store the local result. Rotation and lossy scale are not cached but walk up the chain on
 * each call.
 */
#include "platform/object/Transform.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace engine {

void Transform::MarkDirty() {
    // Children already dirty need no visit: their subtree was marked when they became dirty.
    _dirty = true;
    ++_version;
    for (Transform* child : _children) {
        // A clean transform never sits below a dirty one, because recomputing cleans the parent
        // first; this is what lets the walk stop here.
        if (!child->_dirty) child->MarkDirty();
        else ++child->_version;
    }
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkDirty();
}

const Matrix2D& Transform::localToWorld() const {
    if (_dirty) {
        const Matrix2D local = Matrix2D::TRS(_localPosition.XY(), _localRotation, {_localScale.x, _localScale.y});
        if (_parent) {
            _world = _parent->localToWorld() * local;
            // World z adds up along the chain, untouched by rotation or scale: a parent at 5 and a
            // local 2 give 7.
            _worldZ = _parent->position().z + _localPosition.z;
        } else {
            _world = local;
            _worldZ = _localPosition.z;
        }
        _dirty = false;
    }
    return _world;
}

Vector3 Transform::position() const {
    // This call also refreshes _worldZ, so it has to come before the return reads it.
    const Matrix2D& m = localToWorld();
    return {m.tx, m.ty, _worldZ};
}

void Transform::SetPosition(Vector3 p) {
    if (_parent) {
        const Vector2 local = _parent->InverseTransformPoint(p.XY());
        _localPosition = {local.x, local.y, p.z - _parent->position().z};
    } else {
        _localPosition = p;
    }
    MarkDirty();
}

// Angles are summed without wrapping: 350 under a parent at 20 reads as 370.
float Transform::rotation() const { return _parent ? _parent->rotation() + _localRotation : _localRotation; }

void Transform::SetRotation(float degrees) { SetLocalRotation(_parent ? degrees - _parent->rotation() : degrees); }

Vector3 Transform::lossyScale() const {
    if (!_parent) return _localScale;
    const Vector3 p = _parent->lossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

// Leaves the world cache and local values alone; the caller must mark the transform dirty if it
// lives on.
void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, which would make
    // the walks up the chain endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    const Vector3 worldPos = position();
    const float worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        if (parent) {
            const Vector3 ps = parent->lossyScale();
            // A parent axis scaled to zero cannot be divided out, so the local scale on it becomes
            // 0.
            _localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            _localScale = worldScale;
        }
        _localRotation = parent ? worldRot - parent->rotation() : worldRot;
        _dirty = true;
        SetPosition(worldPos);
    } else {
        MarkDirty();
    }
    gameObject()->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal: with three siblings, SetAsLastSibling passes 3, two remain, and
    // the index becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

// An empty path returns this transform. Each step takes the first child with the name and does not
// go back to try a later namesake; a missing step gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->gameObject()->name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

}  // namespace engine
