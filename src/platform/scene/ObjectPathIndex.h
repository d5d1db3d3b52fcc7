#pragma once
// ObjectPathIndex: finds objects of a document by path of names ("Canvas/Panel/StartButton") in
// time that grows with the path, not with the document. Built on its first use, from the document's
// roots down; it answers as a walk of the tree by names would (the first root of the name whose
// tree holds the rest of the path, then the first child of each name), and walks the tree itself
// where the tree changed since.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class ObjectPathIndex {
public:
    // `roots` must outlive the index; the index is made on the first Find.
    explicit ObjectPathIndex(const std::vector<GameObject*>* roots) : _roots(roots) {}

    // The object at the path (leading '/' ignored), or null.
    GameObject* Find(std::string_view path);
    // Forgets what it learnt, so that the next Find indexes the tree as it is then.
    void Clear();

private:
    struct ChildKey {
        const Transform* parent;
        std::string name;
        bool operator==(const ChildKey& other) const { return parent == other.parent && name == other.name; }
    };
    struct ChildKeyHash {
        std::size_t operator()(const ChildKey& key) const;
    };

    void Build();
    Transform* Child(const Transform* parent, std::string_view name);
    Transform* Descend(Transform* from, std::string_view path);

    const std::vector<GameObject*>* _roots;
    bool _built = false;
    std::size_t _rootCount = 0;
    // Roots by name, in document order: a path may go on in the second root of a name.
    std::unordered_map<std::string, std::vector<GameObject*>> _rootsByName;
    // The first child of each name under each parent.
    std::unordered_map<ChildKey, Transform*, ChildKeyHash> _children;
    ChildKey _probe;
};

}  // namespace engine
