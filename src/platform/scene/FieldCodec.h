#pragma once
// Readers of field values from scene documents, one FieldCodec<T> per value type, and the contexts
// they work in (FieldReadContext while loading, CloneContext while cloning live objects).
//
// Another folder adds a value type of its own by specialising the codec in namespace engine,
// beside the type; its header needs only FieldCodecFwd.h:
//
//   template <> struct FieldCodec<SpriteRef> {
//       static bool Read(const FieldValue& value, SpriteRef& out, FieldReadContext& ctx);
//       // optional; without it a clone copies the value by assignment:
//       static void Copy(const SpriteRef& from, SpriteRef& to, CloneContext& ctx);
//   };
//
// Read returns false after ctx.Fail("expected ..."), which writes the one log line; `out` then
// stays as it was. Class types without a codec of their own are records (ENGINE_REGISTER_RECORD).

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/base/NamedEnum.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/FieldCodecFwd.h"
#include "platform/scene/FieldValue.h"

namespace engine {

class GameObject;
class ObjectPathIndex;
class TypeInfo;
struct Color;
struct Vector2;
struct Vector3;

// Where a value being read sits (document, object, field) and how paths in it resolve.
class FieldReadContext {
public:
    // `roots` are the document's root objects, against which paths resolve.
    FieldReadContext(std::string file, const std::vector<GameObject*>* roots);
    ~FieldReadContext();
    FieldReadContext(const FieldReadContext&) = delete;
    FieldReadContext& operator=(const FieldReadContext&) = delete;

    // Writes one error line naming the file, the object path and the field; returns false.
    bool Fail(std::string_view message);
    std::size_t failures() const { return _failures; }

    // The object at a path of names inside the document ("Canvas/Panel/StartButton"), or null.
    // Paths resolve through an index of the document made on the first call.
    GameObject* FindObject(std::string_view path);
    // The first live component on `object` of the registered type (or of a class derived from it).
    static Component* FindComponent(const GameObject* object, const TypeInfo& type);

    // Nested names for messages: "Button.items[2].id".
    void PushField(std::string_view name);
    void PushIndex(std::size_t index);
    void Pop();

    // The loader's side: what is being read right now.
    void SetObject(std::string objectPath) { _objectPath = std::move(objectPath); }
    void SetOwner(std::string_view owner);
    const std::string& file() const { return _file; }
    const std::string& objectPath() const { return _objectPath; }
    void SetRoots(const std::vector<GameObject*>* roots);

private:
    std::string _file;
    std::string _objectPath;
    std::string _fieldPath;
    std::vector<std::size_t> _marks;
    std::unique_ptr<ObjectPathIndex> _index;  // a loader's detail: kept out of every registration
    std::size_t _failures = 0;
};

// Maps the objects of a tree being cloned to their clones, so that references inside the tree
// follow the copy and references outside stay as they are.
class CloneContext {
public:
    void Add(const Object* original, Object* clone);
    Object* Remap(Object* original) const;

    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* original = ref.Get();
        if (!original) return ref;
        Object* mapped = Remap(static_cast<Object*>(original));
        return Ref<T>(static_cast<T*>(mapped));
    }

private:
    static std::uint64_t Key(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }
    std::unordered_map<std::uint64_t, Object*> _map;
};

// The registered type of T once it is registered (filled in by ComponentRegistry).
template <class T>
const TypeInfo*& TypeSlot() {
    static const TypeInfo* slot = nullptr;
    return slot;
}

namespace field_detail {
// Readable name of a C++ type, for messages about types nobody registered.
std::string TypeName(const std::type_info& type);

bool ReadRecord(const FieldValue& value, void* record, const TypeInfo* type, const std::type_info& cppType,
                FieldReadContext& ctx);
void CopyRecord(const void* from, void* to, const TypeInfo& type, CloneContext& ctx);
bool ReadSigned(const FieldValue& value, std::int64_t min, std::int64_t max, std::int64_t& out, FieldReadContext& ctx);
bool ReadUnsigned(const FieldValue& value, std::uint64_t max, std::uint64_t& out, FieldReadContext& ctx);
// Numbers beyond what a float holds are refused (see FieldValue::IsNumber), with a line saying so.
bool ReadNumber(const FieldValue& value, double& out, FieldReadContext& ctx);
bool FailNumber(const FieldValue& value, std::string_view expected, FieldReadContext& ctx);
bool FailEnum(const FieldValue& value, const std::vector<std::string_view>& names, FieldReadContext& ctx);
// Null for "nothing"; false after a Fail.
bool ReadObjectRef(const FieldValue& value, GameObject*& out, FieldReadContext& ctx);
// `accepts` tells whether a component fits the field's type; `fieldType` names it in messages;
// `fieldTypeInfo` is its registered type, when it has one.
bool ReadComponentRef(const FieldValue& value, Component*& out, bool (*accepts)(const Component*),
                      const TypeInfo* fieldTypeInfo, const std::type_info& fieldType, FieldReadContext& ctx);
}  // namespace field_detail

// Records: plain structs registered with ENGINE_REGISTER_RECORD, read from a JSON object.
template <class T, class Enable>
struct FieldCodec {
    static_assert(std::is_class_v<T>, "this field type has no FieldCodec");
    static bool Read(const FieldValue& value, T& out, FieldReadContext& ctx) {
        return field_detail::ReadRecord(value, &out, TypeSlot<T>(), typeid(T), ctx);
    }
    static void Copy(const T& from, T& to, CloneContext& ctx) {
        if (const TypeInfo* type = TypeSlot<T>()) field_detail::CopyRecord(&from, &to, *type, ctx);
        else to = from;
    }
};

// A clone's copy of one value: the codec's Copy where it has one, else assignment.
template <class T>
void CopyFieldValue(const T& from, T& to, CloneContext& ctx) {
    if constexpr (requires { FieldCodec<T>::Copy(from, to, ctx); }) FieldCodec<T>::Copy(from, to, ctx);
    else to = from;
}

template <>
struct FieldCodec<bool> {
    static bool Read(const FieldValue& value, bool& out, FieldReadContext& ctx);
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const FieldValue& value, T& out, FieldReadContext& ctx) {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t v = 0;
            if (!field_detail::ReadSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v, ctx)) {
                return false;
            }
            out = static_cast<T>(v);
        } else {
            std::uint64_t v = 0;
            if (!field_detail::ReadUnsigned(value, std::numeric_limits<T>::max(), v, ctx)) return false;
            out = static_cast<T>(v);
        }
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const FieldValue& value, T& out, FieldReadContext& ctx) {
        double v = 0.0;
        if (!field_detail::ReadNumber(value, v, ctx)) return false;
        out = static_cast<T>(v);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const FieldValue& value, std::string& out, FieldReadContext& ctx);
};

// [x, y] or {"x": .., "y": ..}
template <>
struct FieldCodec<Vector2> {
    static bool Read(const FieldValue& value, Vector2& out, FieldReadContext& ctx);
};

// [x, y], [x, y, z] or {"x": .., "y": .., "z": ..}
template <>
struct FieldCodec<Vector3> {
    static bool Read(const FieldValue& value, Vector3& out, FieldReadContext& ctx);
};

// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] with channels from 0 to 1.
template <>
struct FieldCodec<Color> {
    static bool Read(const FieldValue& value, Color& out, FieldReadContext& ctx);
};

// Enumerations by name (or by the number of a named value).
template <class E>
struct FieldCodec<E, std::enable_if_t<NamedEnum<E>>> {
    static bool Read(const FieldValue& value, E& out, FieldReadContext& ctx) {
        std::optional<E> parsed;
        if (value.IsString()) {
            parsed = EnumFromNameOrNumber<E>(value.AsString());
        } else if (value.IsInteger()) {
            if (auto n = value.AsInt64()) parsed = EnumFromNameOrNumber<E>(std::to_string(*n));
        }
        if (!parsed) {
            std::vector<std::string_view> names;
            for (const auto& entry : EnumEntries<E>()) names.push_back(entry.second);
            return field_detail::FailEnum(value, names, ctx);
        }
        out = *parsed;
        return true;
    }
};

// A path inside the document, or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static bool Read(const FieldValue& value, Ref<GameObject>& out, FieldReadContext& ctx);
    static void Copy(const Ref<GameObject>& from, Ref<GameObject>& to, CloneContext& ctx);
};

// "Path/To/Object" (the first component of the field's type there) or
// {"path": "Path/To/Object", "type": "Button"}; Ref<Component> needs the type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Read(const FieldValue& value, Ref<T>& out, FieldReadContext& ctx) {
        Component* found = nullptr;
        if (!field_detail::ReadComponentRef(
                value, found, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, TypeSlot<T>(),
                typeid(T), ctx)) {
            return false;
        }
        out = Ref<T>(dynamic_cast<T*>(found));
        return true;
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CloneContext& ctx) { to = ctx.Remap(from); }
};

// A JSON list; one bad element leaves the whole list as it was.
template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static bool Read(const FieldValue& value, std::vector<T, A>& out, FieldReadContext& ctx);
    static void Copy(const std::vector<T, A>& from, std::vector<T, A>& to, CloneContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyFieldValue(from[i], to[i], ctx);
        }
    }
};

namespace field_detail {
bool FailList(const FieldValue& value, FieldReadContext& ctx);
}

template <class T, class A>
bool FieldCodec<std::vector<T, A>>::Read(const FieldValue& value, std::vector<T, A>& out, FieldReadContext& ctx) {
    if (value.IsNull()) {
        out.clear();
        return true;
    }
    if (!value.IsArray()) return field_detail::FailList(value, ctx);
    std::vector<T, A> result;
    const std::size_t n = value.Size();
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        T element{};
        ctx.PushIndex(i);
        const bool ok = FieldCodec<T>::Read(value[i], element, ctx);
        ctx.Pop();
        if (!ok) return false;
        result.push_back(std::move(element));
    }
    out = std::move(result);
    return true;
}

}  // namespace engine
