/*
 * Turns values from scene documents into C++ fields, and copies records and references when live
 * objects are cloned. Readers check the kind and range of a value before they store it; on a
 * mismatch they return the result of FieldReadContext::Fail, which logs the place, counts the
 * failure and yields false. Records recurse through their registered fields, and the context's
 * field path grows and shrinks with them so that messages name the exact spot. References to
 * objects and components resolve through the context's path index. For clones, CloneContext holds
 * the pairs of original and copy by which references are redirected.
 */
#include "platform/scene/FieldCodec.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPathIndex.h"

namespace engine {

FieldReadContext::FieldReadContext(std::string file, const std::vector<GameObject*>* roots)
    : _file(std::move(file)), _index(std::make_unique<ObjectPathIndex>(roots)) {}

// Defined here because the header only declares ObjectPathIndex, and unique_ptr needs the complete
// type to delete it.
FieldReadContext::~FieldReadContext() = default;

// Assigning a fresh index also drops what the old one had built, so later paths cannot resolve
// against the previous roots.
void FieldReadContext::SetRoots(const std::vector<GameObject*>* roots) { *_index = ObjectPathIndex(roots); }

bool FieldReadContext::Fail(std::string_view message) {
    ++_failures;
    // Builds for example `menu.json: "Canvas/Panel" Button.speed`. With neither an object nor a
    // field set, the colon is taken off again because the log format adds its own.
    std::string where = _file + ":";
    if (!_objectPath.empty()) where += " \"" + _objectPath + "\"";
    if (!_fieldPath.empty()) where += " " + _fieldPath;
    if (where.back() == ':') where.pop_back();
    Log::Error("[SceneLoader] {0}: {1}", where, message);
    return false;
}

// Clearing the marks along with the path means that a Pop without a new push does nothing, and
// cannot cut the owner's name short.
void FieldReadContext::SetOwner(std::string_view owner) {
    _fieldPath.assign(owner);
    _marks.clear();
}

// Saves the length before appending, so Pop can cut back exactly even if a name contains dots.
// From "Button", PushField("items") saves 6 and PushIndex(2) saves 12, giving "Button.items[2]";
// one Pop returns to the 12 characters of "Button.items". Each push needs its own Pop, or later
// messages name the wrong field.
void FieldReadContext::PushField(std::string_view name) {
    _marks.push_back(_fieldPath.size());
    if (!_fieldPath.empty()) _fieldPath += '.';
    _fieldPath += name;
}

void FieldReadContext::PushIndex(std::size_t index) {
    _marks.push_back(_fieldPath.size());
    _fieldPath += '[';
    _fieldPath += std::to_string(index);
    _fieldPath += ']';
}

void FieldReadContext::Pop() {
    if (_marks.empty()) return;
    _fieldPath.resize(_marks.back());
    _marks.pop_back();
}

GameObject* FieldReadContext::FindObject(std::string_view path) { return _index->Find(path); }

Component* FieldReadContext::FindComponent(const GameObject* object, const TypeInfo& type) {
    if (!object) return nullptr;
    for (const auto& c : object->components()) {
        if (!c->IsBeingDestroyed() && type.IsInstance(c.get())) return c.get();
    }
    return nullptr;
}

// Clones must be added before the fields that refer to them are copied; until then Remap hands
// back the original, and the copy would point into the source tree. The key joins the handle's
// index and generation, so a reused index with a new generation is a different object.
void CloneContext::Add(const Object* original, Object* clone) { _map[Key(original->handle())] = clone; }

Object* CloneContext::Remap(Object* original) const {
    if (!original) return nullptr;
    const auto it = _map.find(Key(original->handle()));
    return it == _map.end() ? original : it->second;
}

namespace field_detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The buffer was allocated with malloc and its text is already copied into `name`; free
    // accepts null, so a failed demangling needs no branch.
    std::free(demangled);
    // "engine::Button" becomes "Button". Template names stay whole, because in
    // "Ref<engine::Button>" the last "::" is inside the brackets and cutting there would leave
    // "Button>".
    if (name.find('<') == std::string::npos) {
        const auto colon = name.rfind("::");
        if (colon != std::string::npos) name = name.substr(colon + 2);
    }
    return name;
}

// Only an unregistered type or a value that is not an object gives false. A bad or unknown member
// is logged and counted while the others are still read, so the result is true even then, and a
// list holding this record is kept.
bool ReadRecord(const FieldValue& value, void* record, const TypeInfo* type, const std::type_info& cppType,
                FieldReadContext& ctx) {
    const std::string name = type ? type->name() : TypeName(cppType);
    if (!type) return ctx.Fail(name + " is not a registered record");
    if (!value.IsObject()) return ctx.Fail("expected an object of " + name);
    value.ForEachMember([&](const std::string& key, FieldValue member) {
        ctx.PushField(key);
        // Records cannot have registered bases, so a field found here belongs to this very type
        // and `record` is the pointer its reader expects. The result can be dropped: a failed read
        // has left its own field unchanged.
        if (const FieldInfo* field = type->FindField(key)) field->read(record, member, ctx);
        else ctx.Fail("unknown field of " + name);
        ctx.Pop();
    });
    return true;
}

// Copies registered fields only; a member that was not registered keeps what `to` already held.
void CopyRecord(const void* from, void* to, const TypeInfo& type, CloneContext& ctx) {
    for (const FieldInfo& field : type.fields()) field.copy(from, to, ctx);
}

// The limits are those of the caller's type, which makes its later narrowing cast lossless: for an
// 8-bit field 200 is refused, where a bare cast would give -56.
bool ReadSigned(const FieldValue& value, std::int64_t min, std::int64_t max, std::int64_t& out,
                FieldReadContext& ctx) {
    if (!value.IsInteger()) return ctx.Fail("expected a whole number");
    const auto v = value.AsInt64();
    if (!v || *v < min || *v > max) {
        return ctx.Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    out = *v;
    return true;
}

bool ReadUnsigned(const FieldValue& value, std::uint64_t max, std::uint64_t& out, FieldReadContext& ctx) {
    if (!value.IsInteger()) return ctx.Fail("expected a whole number");
    // An empty result gets the same range message as a number above `max`. For an 8-bit field 256
    // is refused and does not wrap to 0.
    const auto v = value.AsUInt64();
    if (!v || *v > max) return ctx.Fail("expected a whole number from 0 to " + std::to_string(max));
    out = *v;
    return true;
}

bool FailNumber(const FieldValue& value, std::string_view expected, FieldReadContext& ctx) {
    // A number too large for a float also fails IsNumber, so without this branch the log would say
    // "expected a number" about a value that is one.
    if (value.HoldsHugeNumber()) {
        return ctx.Fail(std::string(expected) + " of at most 3.4e38 either way, not " + value.Describe());
    }
    return ctx.Fail(std::string(expected));
}

bool ReadNumber(const FieldValue& value, double& out, FieldReadContext& ctx) {
    if (!value.IsNumber()) return FailNumber(value, "expected a number", ctx);
    out = value.AsDouble();
    return true;
}

bool FailEnum(const FieldValue& value, const std::vector<std::string_view>& names, FieldReadContext& ctx) {
    std::string message = "expected one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) message += ", ";
        message += "\"";
        message += names[i];
        message += "\"";
    }
    message += ", not " + value.Describe();
    return ctx.Fail(message);
}

bool FailList(const FieldValue&, FieldReadContext& ctx) { return ctx.Fail("expected a list [...]"); }

// Null, "" and {"path": ""} all succeed and clear the reference, whereas a path that leads nowhere
// fails and leaves `out` alone. In the object form only "path" is read; other keys are ignored.
bool ReadObjectRef(const FieldValue& value, GameObject*& out, FieldReadContext& ctx) {
    std::string path;
    if (value.IsNull()) {
        out = nullptr;
        return true;
    }
    if (value.IsString()) {
        path = value.AsString();
    } else if (auto p = value.Find("path"); value.IsObject() && p && p->IsString()) {
        path = p->AsString();
    } else {
        return ctx.Fail("expected a path \"Parent/Child\"");
    }
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    GameObject* found = ctx.FindObject(path);
    if (!found) return ctx.Fail("no object at \"" + path + "\"");
    out = found;
    return true;
}

// Finds the object first, then a component on it: the first of the type named in the document, or
// without a name the first that `accepts` allows.
bool ReadComponentRef(const FieldValue& value, Component*& out, bool (*accepts)(const Component*),
                      const TypeInfo* fieldTypeInfo, const std::type_info& fieldType, FieldReadContext& ctx) {
    const std::string fieldTypeName = fieldTypeInfo ? fieldTypeInfo->name() : TypeName(fieldType);
    std::string path;
    const TypeInfo* named = nullptr;
    if (value.IsNull()) {
        out = nullptr;
        return true;
    }
    if (value.IsString()) {
        path = value.AsString();
    } else if (value.IsObject()) {
        const auto p = value.Find("path");
        if (!p || !p->IsString()) return ctx.Fail("expected {\"path\": \"Parent/Child\", \"type\": \"Type\"}");
        path = p->AsString();
        if (const auto t = value.Find("type")) {
            if (!t->IsString()) return ctx.Fail("expected a component type name in \"type\"");
            // Looked up before the path is tested, so a misspelt type is reported even when the
            // path is empty.
            named = ComponentRegistry::Get().FindComponent(t->AsString());
            if (!named) return ctx.Fail("unknown component type \"" + t->AsString() + "\"");
        }
    } else {
        return ctx.Fail("expected a path \"Parent/Child\" or {\"path\": ..., \"type\": ...}");
    }
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    // Any component passes `accepts` for such a field, so without a type the pick would depend
    // only on the order of components on the object.
    if (!named && !fieldTypeInfo && fieldType == typeid(Component)) {
        return ctx.Fail("a reference to any component needs {\"path\": ..., \"type\": ...}");
    }
    GameObject* object = ctx.FindObject(path);
    if (!object) return ctx.Fail("no object at \"" + path + "\"");
    Component* found = nullptr;
    if (named) {
        found = FieldReadContext::FindComponent(object, *named);
        if (!found) return ctx.Fail("no " + named->name() + " on \"" + path + "\"");
        // The named type need not fit the field: an unrelated component named for a Ref<Button> is
        // found on the object, but refused here.
        if (!accepts(found)) return ctx.Fail(named->name() + " on \"" + path + "\" is not a " + fieldTypeName);
    } else {
        // Goes by the C++ cast inside `accepts`, not by the registry, so this also works for field
        // types that were never registered.
        for (const auto& c : object->components()) {
            if (!c->IsBeingDestroyed() && accepts(c.get())) {
                found = c.get();
                break;
            }
        }
        if (!found) return ctx.Fail("no " + fieldTypeName + " on \"" + path + "\"");
    }
    out = found;
    return true;
}

}  // namespace field_detail

bool FieldCodec<bool>::Read(const FieldValue& value, bool& out, FieldReadContext& ctx) {
    if (!value.IsBool()) return ctx.Fail("expected true or false");
    out = value.AsBool();
    return true;
}

bool FieldCodec<std::string>::Read(const FieldValue& value, std::string& out, FieldReadContext& ctx) {
    if (!value.IsString()) return ctx.Fail("expected a string");
    out = value.AsString();
    return true;
}

namespace {

// Members of {"x": .., "y": .., "z": ..} onto `out`; false on anything else.
bool ReadAxes(const FieldValue& value, float* out, std::size_t axes) {
    static constexpr const char* NAMES[] = {"x", "y", "z"};
    // Axes that are not mentioned keep what the caller put in `out`: {"y": 5} over (1, 2) gives
    // (1, 5).
    bool ok = true;
    value.ForEachMember([&](const std::string& key, FieldValue member) {
        std::size_t i = 0;
        while (i < axes && key != NAMES[i]) ++i;
        // With two axes the key "z" runs to i == 2 and counts as unknown. The return leaves only
        // this member and later ones may still be written, so callers pass a scratch array and
        // discard it on failure.
        if (i == axes || !member.IsNumber()) {
            ok = false;
            return;
        }
        out[i] = static_cast<float>(member.AsDouble());
    });
    return ok;
}

bool ReadNumbers(const FieldValue& value, float* out, std::size_t minCount, std::size_t maxCount) {
    const std::size_t n = value.Size();
    if (n < minCount || n > maxCount) return false;
    // All elements are checked before the first is stored. Slots past `n` are not touched, which
    // is how the callers' defaults for a missing z or alpha survive.
    for (std::size_t i = 0; i < n; ++i) {
        if (!value[i].IsNumber()) return false;
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(value[i].AsDouble());
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The message for a vector or colour that could not be read: huge numbers are named.
static bool FailComposite(const FieldValue& value, std::string_view expected, FieldReadContext& ctx) {
    bool huge = false;
    if (value.IsArray()) {
        for (std::size_t i = 0; i < value.Size(); ++i) huge = huge || value[i].HoldsHugeNumber();
    } else {
        value.ForEachMember([&](const std::string&, FieldValue member) { huge = huge || member.HoldsHugeNumber(); });
    }
    if (huge) return ctx.Fail(std::string(expected) + " of numbers of at most 3.4e38 either way");
    return ctx.Fail(std::string(expected));
}

bool FieldCodec<Vector2>::Read(const FieldValue& value, Vector2& out, FieldReadContext& ctx) {
    // Starting from the current value lets the object form change one axis alone.
    float v[2] = {out.x, out.y};
    const bool ok = value.IsArray() ? ReadNumbers(value, v, 2, 2) : (value.IsObject() && ReadAxes(value, v, 2));
    if (!ok) return FailComposite(value, "expected [x, y]", ctx);
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vector3>::Read(const FieldValue& value, Vector3& out, FieldReadContext& ctx) {
    // A two-number list means z is 0, while an object without "z" keeps the old one: over (1, 2,
    // 3), [4, 5] gives (4, 5, 0) and {"x": 4} gives (4, 2, 3).
    float v[3] = {out.x, out.y, value.IsArray() ? 0.0f : out.z};
    const bool ok = value.IsArray() ? ReadNumbers(value, v, 2, 3) : (value.IsObject() && ReadAxes(value, v, 3));
    if (!ok) return FailComposite(value, "expected [x, y, z]", ctx);
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldCodec<Color>::Read(const FieldValue& value, Color& out, FieldReadContext& ctx) {
    if (value.IsString()) {
        const std::string& s = value.AsString();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, so the six-digit form is opaque.
            float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            bool ok = true;
            // `i` counts digits after the '#', two per channel; the accepted lengths 7 and 9
            // ensure that s[i + 2] exists. In "#ff8000" the pair at i = 2 is "80", so 8 * 16 + 0 =
            // 128 and channels[1] becomes about 0.502.
            for (std::size_t i = 0; i + 1 < s.size() && ok; i += 2) {
                const int hi = HexDigit(s[i + 1]);
                const int lo = HexDigit(s[i + 2]);
                ok = hi >= 0 && lo >= 0;
                if (ok) channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {channels[0], channels[1], channels[2], channels[3]};
                return true;
            }
        }
    } else if (value.IsArray()) {
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        if (ReadNumbers(value, channels, 3, 4)) {
            out = {channels[0], channels[1], channels[2], channels[3]};
            return true;
        }
    }
    // Strings with a wrong length or digit and lists of the wrong size arrive here too, with `out`
    // still unchanged.
    return FailComposite(value, "expected a colour \"#rrggbb\"", ctx);
}

bool FieldCodec<Ref<GameObject>>::Read(const FieldValue& value, Ref<GameObject>& out, FieldReadContext& ctx) {
    GameObject* found = nullptr;
    if (!field_detail::ReadObjectRef(value, found, ctx)) return false;
    out = found;
    return true;
}

// A reference whose object is gone or was never set is passed on unchanged, without a lookup in
// the map.
void FieldCodec<Ref<GameObject>>::Copy(const Ref<GameObject>& from, Ref<GameObject>& to, CloneContext& ctx) {
    to = ctx.Remap(from);
}

}  // namespace engine
