/*
 * Keeps one TypeInfo for each registered component class or record and finds it again by document
 * name or by C++ type. Add fills in only the name, the C++ type and the component flag; the
 * registration templates then set the creation and cast functions and the fields through the
 * pointer it returns. Entries live in a deque that only grows at its end, so that pointer, both
 * maps and the type slots stay valid as more types register. Field, method and single-flag
 * searches climb to the bases through slots read at call time, so a base may register after the
 * types that inherit from it.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace engine {
namespace {
// Bases deeper than this are a registration mistake (a cycle), not a design.
constexpr int MAX_BASE_DEPTH = 16;
}  // namespace

Component* TypeInfo::AddTo(GameObject* object) const {
    // Records, abstract classes and classes without a default constructor have no _create, so they
    // end here with null.
    if (!object || !_create) return nullptr;
    return object->AttachComponent(_create(), _hookMask);
}

const TypeInfo* TypeInfo::singleType() const {
    const TypeInfo* type = this;
    for (int depth = 0; type && depth < MAX_BASE_DEPTH; ++depth, type = type->base()) {
        if (type->_single) return type;
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name, const TypeInfo** declaring) const {
    const TypeInfo* type = this;
    for (int depth = 0; type && depth < MAX_BASE_DEPTH; ++depth, type = type->base()) {
        for (const FieldInfo& field : type->_fields) {
            // The nearest declaration wins: a field registered again in a derived type hides the
            // base's field of that name.
            if (field.name == name) {
                if (declaring) *declaring = type;
                return &field;
            }
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, const TypeInfo** declaring) const {
    const TypeInfo* type = this;
    for (int depth = 0; type && depth < MAX_BASE_DEPTH; ++depth, type = type->base()) {
        for (const MethodInfo& method : type->_methods) {
            if (method.name == name) {
                if (declaring) *declaring = type;
                return &method;
            }
        }
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Get() {
    // Built on the first call, so registrations running during static initialisation find it ready
    // in whatever order the source files are initialised.
    static ComponentRegistry registry;
    return registry;
}

TypeInfo* ComponentRegistry::Add(std::string_view qualifiedName, std::type_index type, bool isComponent) {
    std::string_view name = qualifiedName;
    if (const auto colon = name.rfind("::"); colon != std::string_view::npos) name.remove_prefix(colon + 2);
    // Namespaces are already cut off here, so "a::Button" and "b::Button" both claim "Button" and
    // the later one is refused.
    if (name.empty() || _byName.find(name) != _byName.end() || _byType.count(type) > 0) {
        Log::Error("[ComponentRegistry] \"{0}\" is registered twice; the second registration is ignored", name);
        return nullptr;
    }
    TypeInfo& info = _types.emplace_back();
    info._name.assign(name);
    info._cppType = type;
    info._isComponent = isComponent;
    _byName.emplace(info._name, &info);
    _byType.emplace(type, &info);
    return &info;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    const auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::FindComponent(std::string_view name) const {
    const TypeInfo* type = Find(name);
    return type && type->isComponent() ? type : nullptr;
}

const TypeInfo* ComponentRegistry::TypeOf(const Component* component) const {
    if (!component) return nullptr;
    // Dereferencing makes typeid give the object's dynamic class, so an unregistered subclass of a
    // registered type gives null, not its base.
    const auto it = _byType.find(std::type_index(typeid(*component)));
    return it == _byType.end() ? nullptr : it->second;
}

const std::string& ComponentRegistry::TypeNameOf(const Component* component) const {
    static const std::string none;
    const TypeInfo* type = TypeOf(component);
    return type ? type->name() : none;
}

std::vector<const TypeInfo*> ComponentRegistry::types() const {
    std::vector<const TypeInfo*> out;
    out.reserve(_types.size());
    for (const TypeInfo& type : _types) out.push_back(&type);
    return out;
}

}  // namespace engine
