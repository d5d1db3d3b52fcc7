/*
 * Makes new objects from a template or by cloning a live object, and wakes them through
 * SceneLoader::Wake once they are complete. A clone takes three passes in Cloner: the tree of
 * objects, then their components, then the field values. The passes share a map from originals to
 * clones, which the first two fill and the third uses to redirect references inside the tree.
 */
#include "platform/scene/Instantiate.h"

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"

namespace engine {
namespace {

struct ClonedComponent {
    const Component* original;
    Component* clone;
    const TypeInfo* type;
};

// Serves a single Clone call: the lists and the map are not emptied afterwards, and CloneTree
// takes an empty _objects as the sign that it is at the root.
class Cloner {
public:
    GameObject* Clone(const GameObject* original, Transform* parent) {
        GameObject* root = CloneTree(original, parent);
        CopyComponents();
        CopyFields();
        return root;
    }

    Object* CloneOf(const Object* original) const { return _map.Remap(const_cast<Object*>(original)); }

private:
    // Objects first (with their transforms), so that the components of the tree can be remapped.
    GameObject* CloneTree(const GameObject* original, Transform* parent) {
        GameObject* clone = GameObject::Create(original->name(), parent);
        // The whole copy stays asleep until every field is copied.
        if (_objects.empty()) World::Get().Suspend(clone);
        clone->SetTag(original->tag());
        Transform* from = original->transform();
        Transform* to = clone->transform();
        to->SetLocalPosition(from->localPosition());
        to->SetLocalRotation(from->localRotation());
        to->SetLocalScale(from->localScale());
        clone->SetActive(original->activeSelf());
        _map.Add(original, clone);
        _map.Add(from, to);
        _objects.push_back({original, clone});
        for (Transform* child : from->children()) {
            // A child being destroyed is left out with its whole subtree, so it gets no entry in
            // the map.
            if (!child->gameObject()->IsBeingDestroyed()) CloneTree(child->gameObject(), to);
        }
        return clone;
    }

    void CopyComponents() {
        ComponentRegistry& registry = ComponentRegistry::Get();
        for (const auto& [original, clone] : _objects) {
            // A clone of a template's instance counts as an instance too, which keeps the template
            // cached while the clone lives.
            if (TemplateHandle handle = Resources::TemplateOf(original)) Resources::TrackInstance(clone, handle);
            const auto& components = original->components();
            for (std::size_t i = 0; i < components.size(); ++i) {
                const Component* c = components[i].get();
                if (c == original->transform() || c->IsBeingDestroyed()) continue;
                const TypeInfo* type = registry.TypeOf(c);
                if (!type || !type->CanCreate()) {
                    Log::Warning("[Instantiate] \"{0}\": {1} is not registered and is not cloned", original->Path(),
                                 type ? type->name() : field_detail::TypeName(typeid(*c)));
                    continue;
                }
                Component* copy = type->AddTo(clone);
                copy->SetEnabled(c->enabled());
                _map.Add(c, copy);
                _components.push_back({c, copy, type});
            }
        }
    }

    // Runs after the components of the whole tree exist, since a field may refer to a component of
    // an object later in the tree, which has to be in the map by then.
    void CopyFields() {
        for (const ClonedComponent& c : _components) {
            // The type's own fields and those it inherits.
            int depth = 0;
            // The limit of 16 levels ends the walk even if the chain of bases were to loop.
            for (const TypeInfo* type = c.type; type && depth < 16; type = type->base(), ++depth) {
                // Asked anew at each level, because the field functions take untyped pointers
                // meant for the type that registered them.
                const void* from = type->FromComponent(c.original);
                void* to = type->FromComponent(c.clone);
                for (const FieldInfo& field : type->fields()) field.copy(from, to, _map);
            }
        }
    }

    CloneContext _map;
    std::vector<std::pair<const GameObject*, GameObject*>> _objects;
    std::vector<ClonedComponent> _components;
};

}  // namespace

GameObject* Instantiate(const TemplateHandle& prefab, Transform* parent) {
    GameObject* root = SceneLoader::BuildTemplate(prefab, parent);
    if (root) SceneLoader::Wake({root});
    return root;
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent) {
    TemplateHandle handle = Resources::LoadTemplate(templatePath);
    return handle ? Instantiate(handle, parent) : nullptr;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    Cloner cloner;
    GameObject* root = cloner.Clone(original, parent);
    if (!parent) {
        // A clone at the root stands where its original stands in the world.
        Transform* from = original->transform();
        // CloneTree copied local values, which are relative to the original's parent. With that
        // parent moved to (10, 0, 0) and a local position of (1, 0, 0), the clone would stand at x
        // = 1 instead of 11. Done before Wake, so that Awake sees the final place.
        root->transform()->SetPosition(from->position());
        root->transform()->SetRotation(from->rotation());
        // Without a parent the local scale is the world scale: 3 under a parent scaled by 2
        // becomes 6.
        root->transform()->SetLocalScale(from->lossyScale());
    }
    SceneLoader::Wake({root});
    return root;
}

Component* InstantiateComponent(const Component* original, Transform* parent) {
    if (!original || !original->gameObject()) return nullptr;
    const GameObject* object = original->gameObject();
    Cloner cloner;
    GameObject* root = cloner.Clone(object, parent);
    if (!parent) {
        Transform* from = object->transform();
        root->transform()->SetPosition(from->position());
        root->transform()->SetRotation(from->rotation());
        root->transform()->SetLocalScale(from->lossyScale());
    }
    Component* clone = dynamic_cast<Component*>(cloner.CloneOf(original));
    SceneLoader::Wake({root});
    // An unregistered original has no clone of its own.
    return clone != original ? clone : nullptr;
}

}  // namespace engine
