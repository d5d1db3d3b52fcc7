/*
 * Turns JSON scene and template documents into GameObject trees. A DocumentBuilder first creates
 * every object and component and queues the component fields, then sets those fields once
 * everything they may refer to exists. Each prefab is built by a nested builder that finishes both
 * passes before the outer document applies its own changes, so the outer values win. All builders
 * of one load share one LoadLimits. Build and BuildTemplate return roots that are still suspended,
 * so their callers must resume them, as Load does through Wake.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/data/JsonReader.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

// Deeper nesting of templates is a template that contains itself.
constexpr int MAX_TEMPLATE_DEPTH = 8;
// Deeper trees are no real scene; the limit keeps a hostile document from exhausting the stack.
constexpr std::size_t MAX_TREE_DEPTH = 200;
// More objects in one load are no real scene either (the game's have a few hundred): a template
// that holds itself several times would otherwise multiply at every level down to the depth limit.
constexpr std::size_t MAX_OBJECTS = 10000;

// What one load, its templates' included, has used of the limits, and which it has reported: each
// is reported once, as a template that holds itself would meet it at every branch.
struct LoadLimits {
    // Counts plain objects only; a prefab instance is counted when the nested builder creates the
    // template's root.
    std::size_t objects = 0;
    bool objectsReported = false;
    bool depthReported = false;
};

constexpr std::string_view OBJECT_KEYS[] = {"name",     "tag",    "active",   "transform", "components",
                                            "children", "prefab", "overrides"};
// The keys "children", "prefab" and "overrides" are absent here, so an override can change an
// existing child but not add objects under it.
constexpr std::string_view OVERRIDE_KEYS[] = {"name", "tag", "active", "transform", "components"};
constexpr std::string_view COMPONENT_KEYS[] = {"type", "enabled", "fields"};
constexpr std::string_view TRANSFORM_KEYS[] = {"position", "rotation", "scale"};

// Points into the document without copying, so the result lives only as long as the document. A
// key holding JSON null still counts as present: "children": null is reported as not being a list.
const json* Member(const json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <std::size_t N>
bool IsKnown(std::string_view key, const std::string_view (&keys)[N]) {
    for (std::string_view k : keys) {
        if (k == key) return true;
    }
    return false;
}

// Builds one document, once: _roots is not reset between builds. Problems are reported through
// _ctx and the faulty piece is left out, while the rest of the document goes on loading.
class DocumentBuilder {
public:
    // The depth is 0 for a scene and 1 for a template, plus 1 for each template nested inside.
    // Builders up to depth 8 may therefore exist, and the one at depth 8 refuses any further
    // prefab.
    DocumentBuilder(std::string file, Transform* parent, int depth, LoadLimits& limits)
        : _ctx(std::move(file), &_roots), _parent(parent), _depth(depth), _limits(limits) {}

    // Creates every object and component (first pass), then sets the fields (second pass), so
    // that references may point anywhere in the document.
    std::vector<GameObject*> Build(const json& document, bool singleRoot) {
        // Two shapes are accepted: a bare list, or an object whose "objects" member is that list.
        const json* objects = &document;
        if (document.is_object()) {
            objects = Member(document, "objects");
            for (auto it = document.begin(); it != document.end(); ++it) {
                if (it.key() != "objects") Fail("", "", "unknown key \"" + it.key() + "\"");
            }
        }
        if (!objects || !objects->is_array()) {
            Fail("", "", "expected a list of objects (or {\"objects\": [...]})");
            return {};
        }
        for (std::size_t i = 0; i < objects->size(); ++i) {
            // Tests the roots made so far, not the index: if a template's first entry is
            // malformed, the second one becomes its root.
            if (singleRoot && !_roots.empty()) {
                Fail("", "", "a template has one root object; the others are ignored");
                break;
            }
            CreateObject((*objects)[i], _parent, "", i);
        }
        SetFields();
        return _roots;
    }

private:
    // The fields pointer refers into the document, which must therefore stay alive until SetFields
    // has run.
    struct PendingFields {
        Component* component;
        const TypeInfo* type;
        const json* fields;
        std::string objectPath;
    };

    // Leaves the context pointing at the place reported, so code that reads values afterwards must
    // set object and owner again.
    void Fail(const std::string& objectPath, std::string_view owner, std::string_view message) {
        _ctx.SetObject(objectPath);
        _ctx.SetOwner(owner);
        _ctx.Fail(message);
    }

    // Creates one object with its whole subtree, or returns null when the entry is unusable, in
    // which case its children are dropped with it. The depth counts from the roots of this
    // document and starts again at 0 inside a nested template.
    GameObject* CreateObject(const json& spec, Transform* parent, const std::string& parentPath, std::size_t index,
                             std::size_t depth = 0) {
        // Objects without a usable name are named by their place in the list.
        const auto indexPath = [&] {
            // Entry 2 under "Canvas" becomes "Canvas/[2]"; at the top level it is just "[2]".
            return (parentPath.empty() ? "" : parentPath + "/") + "[" + std::to_string(index) + "]";
        };
        if (!spec.is_object()) {
            Fail(indexPath(), "", "expected an object {\"name\": ...}");
            return nullptr;
        }
        // Roots have depth 0, so levels 0 to 199 are built and the entry at depth 200 is refused,
        // reported against its parent.
        if (depth >= MAX_TREE_DEPTH) {
            Fail(parentPath, "children", "objects nest deeper than " + std::to_string(MAX_TREE_DEPTH) + " levels");
            return nullptr;
        }
        std::string name = "GameObject";
        // Lets an instance keep the name from its template unless this entry gives one of its own.
        bool hasName = false;
        if (const json* n = Member(spec, "name")) {
            if (n->is_string()) {
                name = n->get<std::string>();
                hasName = true;
            } else {
                Fail(indexPath(), "name", "expected a string");
            }
        }
        GameObject* object = nullptr;
        const json* prefab = Member(spec, "prefab");
        if (prefab) {
            const std::string where = hasName ? (parentPath.empty() ? name : parentPath + "/" + name) : indexPath();
            object = CreateInstance(*prefab, parent, where);
            if (!object) return nullptr;
            if (hasName) object->SetName(name);
        } else {
            if (!Spend(indexPath())) return nullptr;
            object = GameObject::Create(name, parent);
        }
        // Picks out the top-level entries: children are passed their parent object's own
        // transform, which is never _parent.
        if (parent == _parent) {
            // Roots of this document: nothing wakes until the whole document is built.
            World::Get().Suspend(object);
            _roots.push_back(object);
        }
        // Uses the final name, so an unnamed instance appears in messages under its template's
        // root name.
        const std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
        for (auto it = spec.begin(); it != spec.end(); ++it) {
            if (!IsKnown(it.key(), OBJECT_KEYS)) Fail(path, "", "unknown key \"" + it.key() + "\"");
        }
        // The order matters: properties, then overrides, then children. Extra children are added
        // last, so override paths can only find objects that came with the prefab.
        ApplyProperties(object, spec, path, prefab != nullptr);
        if (const json* overrides = Member(spec, "overrides")) {
            if (!prefab) {
                Fail(path, "overrides", "only an object made from a prefab has overrides");
            } else if (!overrides->is_object()) {
                Fail(path, "overrides", "expected {\"Child/Path\": {...}}");
            } else {
                // Paths name the prefab's own objects, so find them all before any override renames one.
                std::vector<std::pair<Transform*, decltype(overrides->begin())>> targets;
                for (auto it = overrides->begin(); it != overrides->end(); ++it) {
                    if (Transform* found = object->transform()->Find(it.key())) targets.emplace_back(found, it);
                    else Fail(path, "overrides", "no child \"" + it.key() + "\" in the prefab");
                }
                // Messages use the path as written in the document, which stays recognizable even
                // if an earlier override renamed an object along it.
                for (const auto& [target, it] : targets) ApplyOverride(target->gameObject(), *it, path + "/" + it.key());
            }
        }
        if (const json* children = Member(spec, "children")) {
            if (!children->is_array()) {
                Fail(path, "children", "expected a list of objects");
            } else {
                for (std::size_t i = 0; i < children->size(); ++i) {
                    // The result is ignored on purpose: a child that fails does not stop its
                    // siblings.
                    CreateObject((*children)[i], object->transform(), path, i, depth + 1);
                }
            }
        }
        return object;
    }

    // One object more for the load; false (logged once) when it has made as many as it may.
    bool Spend(const std::string& where) {
        // The 10000th object is still made; the next one is refused.
        if (_limits.objects < MAX_OBJECTS) {
            ++_limits.objects;
            return true;
        }
        if (!_limits.objectsReported) {
            Fail(where, "", "more than " + std::to_string(MAX_OBJECTS) +
                                " objects in one load (does a template hold itself?); the rest are left out");
        }
        _limits.objectsReported = true;
        return false;
    }

    // Builds the template into the tree under the given parent and returns its root, or null after
    // a failure. A null without a message here means that a limit was already reported.
    GameObject* CreateInstance(const json& prefab, Transform* parent, const std::string& where) {
        if (!prefab.is_string()) {
            Fail(where, "prefab", "expected a template path \"Prefabs/...\"");
            return nullptr;
        }
        const std::string prefabPath = prefab.get<std::string>();
        // Once the object limit is hit no more templates are opened, which also stops the
        // branching of one that holds itself.
        if (_limits.objectsReported) return nullptr;
        if (_depth >= MAX_TEMPLATE_DEPTH) {
            if (!_limits.depthReported) {
                Fail(where, "prefab", "\"" + prefabPath + "\" nests too deep (does it contain itself?)");
            }
            _limits.depthReported = true;
            return nullptr;
        }
        bool missing = false;
        // FindTemplate does not log a missing file, so the failure is reported once, here, with
        // the place that asked for it.
        TemplateHandle handle = Resources::FindTemplate(prefabPath, &missing);
        if (!handle) {
            Fail(where, "prefab", missing ? "missing prefab \"" + prefabPath + "\"" : "prefab \"" + prefabPath + "\" could not be read");
            return nullptr;
        }
        // References inside the template resolve against the nested builder's own roots. Its
        // fields are set before Build returns: if the template sets a field to 2 and the outer
        // document to 5, the 2 is written first and the 5 later, in the outer SetFields.
        DocumentBuilder nested(handle->file(), parent, _depth + 1, _limits);
        const std::vector<GameObject*> roots = nested.Build(handle->document(), true);
        if (roots.empty()) {
            // When the object limit caused the empty result, that report already explains it.
            if (!_limits.objectsReported) Fail(where, "prefab", "prefab \"" + prefabPath + "\" has no object");
            return nullptr;
        }
        // Keeps the template from being unloaded while this instance lives, which is needed for
        // nested instances as well as outermost ones.
        Resources::TrackInstance(roots.front(), handle);
        return roots.front();
    }

    void ApplyOverride(GameObject* target, const json& spec, const std::string& where) {
        if (!spec.is_object()) {
            Fail(where, "", "expected an object of overrides");
            return;
        }
        for (auto it = spec.begin(); it != spec.end(); ++it) {
            if (!IsKnown(it.key(), OVERRIDE_KEYS)) Fail(where, "", "unknown key \"" + it.key() + "\" in an override");
        }
        if (const json* n = Member(spec, "name")) {
            if (n->is_string()) target->SetName(n->get<std::string>());
            else Fail(where, "name", "expected a string");
        }
        // The target always comes from a prefab, so components listed here change existing ones of
        // that type where there are any.
        ApplyProperties(target, spec, where, true);
    }

    // tag, active, transform and components; an instance's components are found before added.
    void ApplyProperties(GameObject* object, const json& spec, const std::string& path, bool fromPrefab) {
        if (const json* tag = Member(spec, "tag")) {
            if (tag->is_string()) object->SetTag(tag->get<std::string>());
            else Fail(path, "tag", "expected a string");
        }
        if (const json* active = Member(spec, "active")) {
            if (active->is_boolean()) object->SetActive(active->get<bool>());
            else Fail(path, "active", "expected true or false");
        }
        if (const json* transform = Member(spec, "transform")) ApplyTransform(object->transform(), *transform, path);
        if (const json* components = Member(spec, "components")) {
            if (!components->is_array()) {
                Fail(path, "components", "expected a list of components");
                return;
            }
            for (std::size_t i = 0; i < components->size(); ++i) AddComponent(object, (*components)[i], path, i, fromPrefab);
        }
    }

    void ApplyTransform(Transform* transform, const json& spec, const std::string& path) {
        if (!spec.is_object()) {
            Fail(path, "transform", "expected {\"position\", \"rotation\", \"scale\"}");
            return;
        }
        // The value codecs report through _ctx directly, not through Fail, so the object and then
        // each owner must be set before reading.
        _ctx.SetObject(path);
        for (auto it = spec.begin(); it != spec.end(); ++it) {
            if (!IsKnown(it.key(), TRANSFORM_KEYS)) Fail(path, "transform", "unknown key \"" + it.key() + "\"");
        }
        if (const json* p = Member(spec, "position")) {
            _ctx.SetOwner("transform.position");
            // Starts from the current value, and the transform is written only if the read
            // succeeds.
            Vector3 v = transform->localPosition();
            if (FieldCodec<Vector3>::Read(FieldValue(*p), v, _ctx)) transform->SetLocalPosition(v);
        }
        if (const json* r = Member(spec, "rotation")) {
            _ctx.SetOwner("transform.rotation");
            float degrees = transform->localRotation();
            if (FieldCodec<float>::Read(FieldValue(*r), degrees, _ctx)) transform->SetLocalRotation(degrees);
        }
        if (const json* s = Member(spec, "scale")) {
            _ctx.SetOwner("transform.scale");
            Vector3 v = transform->localScale();
            const FieldValue value(*s);
            // One number scales x and y and keeps z: 2 on a scale of (1, 1, 1) gives (2, 2, 1).
            // Two numbers set x and y and also keep z; anything else is read as a full vector.
            // Huge numbers take the single-number path too, so that the float codec deals with
            // them.
            if (value.IsNumber() || value.HoldsHugeNumber()) {
                float uniform = 1.0f;
                if (FieldCodec<float>::Read(value, uniform, _ctx)) transform->SetLocalScale({uniform, uniform, v.z});
            } else if (value.IsArray() && value.Size() == 2) {
                Vector2 xy = v.XY();
                if (FieldCodec<Vector2>::Read(value, xy, _ctx)) transform->SetLocalScale({xy.x, xy.y, v.z});
            } else if (FieldCodec<Vector3>::Read(value, v, _ctx)) {
                transform->SetLocalScale(v);
            }
        }
    }

    void AddComponent(GameObject* object, const json& spec, const std::string& path, std::size_t index, bool fromPrefab) {
        // Names the entry by position, such as "components[1]", until its type is known to be
        // valid.
        const std::string owner = "components[" + std::to_string(index) + "]";
        const json* typeName = spec.is_object() ? Member(spec, "type") : nullptr;
        if (!typeName || !typeName->is_string()) {
            Fail(path, owner, "expected {\"type\": \"Type\", \"fields\": {...}}");
            return;
        }
        const std::string name = typeName->get<std::string>();
        const TypeInfo* type = ComponentRegistry::Get().FindComponent(name);
        if (!type) {
            Fail(path, owner, "unknown component type \"" + name + "\"");
            return;
        }
        for (auto it = spec.begin(); it != spec.end(); ++it) {
            if (!IsKnown(it.key(), COMPONENT_KEYS)) Fail(path, name, "unknown key \"" + it.key() + "\"");
        }
        // On an instance, an entry whose type is already there edits that component. On a plain
        // object each entry asks for a new one.
        Component* component = fromPrefab ? FieldReadContext::FindComponent(object, *type) : nullptr;
        // The single type may be the component's own type or another one that it shares with
        // others, so two different types can exclude each other. An existing component being
        // edited skips this test.
        const TypeInfo* single = type->singleType();
        if (!component && single && FieldReadContext::FindComponent(object, *single)) {
            Fail(path, owner,
                 (single == type ? "a second " + name : "a " + name + " beside a " + single->name()) +
                     ", ignored: an object has one " + single->name() + " at most");
            return;
        }
        if (!component) {
            // Checked only when a component must be added, so one that is already on the object
            // can be edited even if its type cannot be created here.
            if (!type->CanCreate()) {
                Fail(path, name, "cannot be created (abstract, or without a default constructor)");
                return;
            }
            component = type->AddTo(object);
        }
        if (const json* enabled = Member(spec, "enabled")) {
            if (enabled->is_boolean()) component->SetEnabled(enabled->get<bool>());
            else Fail(path, name + ".enabled", "expected true or false");
        }
        if (const json* fields = Member(spec, "fields")) {
            // Queued instead of read now, since a field may refer to an object or component that
            // comes later in the document.
            if (fields->is_object()) _pending.push_back({component, type, fields, path});
            else Fail(path, name + ".fields", "expected {\"field\": value, ...}");
        }
    }

    // Second pass, in the order of queuing, so when two entries set the same field of one
    // component the later entry wins.
    void SetFields() {
        for (const PendingFields& p : _pending) {
            // Set for each entry, because failures in the first pass left the context at other
            // places.
            _ctx.SetObject(p.objectPath);
            _ctx.SetOwner(p.type->name());
            for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
                _ctx.PushField(it.key());
                const TypeInfo* declaring = nullptr;
                // The field may belong to a base class, so the component pointer is converted
                // through the type that declares it. The result of the read is not checked: a bad
                // field does not keep the others from being set.
                if (const FieldInfo* field = p.type->FindField(it.key(), &declaring)) {
                    field->read(declaring->FromComponent(p.component), FieldValue(*it), _ctx);
                } else {
                    _ctx.Fail("unknown field");
                }
                _ctx.Pop();
            }
        }
        _pending.clear();
    }

    // Passed to _ctx by address, so the context sees the roots as they are added.
    std::vector<GameObject*> _roots;
    FieldReadContext _ctx;
    Transform* _parent;
    int _depth;
    // Shared with all nested builders, so the object count covers the whole load and not one
    // document.
    LoadLimits& _limits;
    std::vector<PendingFields> _pending;
};

}  // namespace

// Returns null after logging the fault. The result is shared so that a template can keep its
// document for later instances.
std::shared_ptr<const nlohmann::json> SceneLoader::Parse(std::string_view text, std::string_view file) {
    JsonFault fault;
    std::optional<json> document = JsonReader::Parse(text, file, fault);
    if (!document) {
        Log::Error("[SceneLoader] {0}", fault.ToString());
        return nullptr;
    }
    return std::make_shared<const json>(std::move(*document));
}

// Each call starts with fresh limits. The document is needed only during the call, but the roots
// come back suspended and must go to Wake when the caller is done with them.
std::vector<GameObject*> SceneLoader::Build(const nlohmann::json& document, std::string_view file, Transform* parent) {
    LoadLimits limits;
    DocumentBuilder builder(std::string(file), parent, 0, limits);
    return builder.Build(document, false);
}

void SceneLoader::Wake(const std::vector<GameObject*>& roots) {
    World& world = World::Get();
    for (GameObject* root : roots) world.Resume(root);
}

std::vector<GameObject*> SceneLoader::Load(const nlohmann::json& document, std::string_view file, Transform* parent) {
    std::vector<GameObject*> roots = Build(document, file, parent);
    Wake(roots);
    return roots;
}

// An empty list can mean either unreadable text, which is logged, or a document without usable
// objects.
std::vector<GameObject*> SceneLoader::LoadText(std::string_view text, std::string_view file, Transform* parent) {
    const auto document = Parse(text, file);
    if (!document) return {};
    return Load(*document, file, parent);
}

// Returns the suspended root, or null for a null handle or a template that yields no object. The
// caller must resume it, as nothing here does.
GameObject* SceneLoader::BuildTemplate(const TemplateHandle& handle, Transform* parent) {
    if (!handle) return nullptr;
    LoadLimits limits;
    // Starts at depth 1, as if a scene had placed the template, so it may nest equally deep either
    // way.
    DocumentBuilder builder(handle->file(), parent, 1, limits);
    const std::vector<GameObject*> roots = builder.Build(handle->document(), true);
    if (roots.empty()) return nullptr;
    Resources::TrackInstance(roots.front(), handle);
    return roots.front();
}

}  // namespace engine
