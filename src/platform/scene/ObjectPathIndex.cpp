/*
 * Answers path lookups from two hash maps, one from names to roots and one from parent and name to
 * child, both filled by Build in one pass over the trees. Find picks the roots for the first name,
 * and Descend follows the rest through Child. A cached child is checked for its parent and name on
 * use, and a changed number of roots triggers a new Build.
 */
#include "platform/scene/ObjectPathIndex.h"

#include <functional>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace engine {

std::size_t ObjectPathIndex::ChildKeyHash::operator()(const ChildKey& key) const {
    const std::size_t h = std::hash<std::string>{}(key.name);
    return h ^ (std::hash<const void*>{}(key.parent) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

void ObjectPathIndex::Clear() {
    _built = false;
    _rootsByName.clear();
    _children.clear();
}

void ObjectPathIndex::Build() {
    Clear();
    _built = true;
    if (!_roots) return;
    // Null roots count too, as Find compares this with the size of the whole list.
    _rootCount = _roots->size();
    std::vector<const Transform*> stack;
    for (GameObject* root : *_roots) {
        if (!root) continue;
        _rootsByName[root->name()].push_back(root);
        stack.push_back(root->transform());
        while (!stack.empty()) {
            const Transform* parent = stack.back();
            stack.pop_back();
            for (Transform* child : parent->children()) {
                // emplace keeps the first child of a name, as a walk by names finds it.
                _children.emplace(ChildKey{parent, child->gameObject()->name()}, child);
                stack.push_back(child);
            }
        }
    }
}

Transform* ObjectPathIndex::Child(const Transform* parent, std::string_view name) {
    // One key is reused to spare a new string for each lookup, so calls must not overlap.
    _probe.parent = parent;
    _probe.name.assign(name);
    const auto it = _children.find(_probe);
    if (it != _children.end() && it->second->parent() == parent && it->second->gameObject()->name() == name) {
        return it->second;
    }
    // Not known, or moved or renamed since: the tree itself answers.
    for (Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

Transform* ObjectPathIndex::Descend(Transform* from, std::string_view path) {
    Transform* current = from;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        // For "Panel/StartButton" the first pass takes "Panel" and leaves "StartButton"; the
        // second finds no slash, takes the rest and ends the loop. A double slash asks for a child
        // with an empty name.
        current = Child(current, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

GameObject* ObjectPathIndex::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty() || !_roots) return nullptr;
    if (!_built || _rootCount != _roots->size()) Build();
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const auto named = _rootsByName.find(std::string(first));
    // A name it does not know may be a root renamed since: then all roots are asked.
    const std::vector<GameObject*>& candidates = named != _rootsByName.end() ? named->second : *_roots;
    for (GameObject* root : candidates) {
        if (!root || root->IsBeingDestroyed() || root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // A root that lacks the rest of the path does not end the search: with two roots named
        // "Canvas", "Canvas/Panel" may be found in the second.
        if (Transform* found = Descend(root->transform(), path.substr(slash + 1))) return found->gameObject();
    }
    return nullptr;
}

}  // namespace engine
