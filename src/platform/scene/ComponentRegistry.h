#pragma once
// The registry of component types and plain records that scene documents may name: how to create
// each, its fields (read from documents, copied by clones) and the methods scene events may call.
//
// In a component's .cpp file, at namespace scope:
//   ENGINE_REGISTER_COMPONENT(HomeView, [](auto& type) {
//       type.Field("startButton", &HomeView::startButton)   // Ref<GameObject>, Ref<Button>, ...
//           .Field("speed", &HomeView::speed)
//           .Method("OnStartClicked", &HomeView::OnStartClicked);
//   });
//   ENGINE_REGISTER_RECORD(TweenSetup, [](auto& type) { type.Field("id", &TweenSetup::id); });
// A component that inherits registered fields says so with type.Base(engine::TypeTag<KelvaroBaseView>{}).
// A component that may exist once on an object says so with type.Single(): a document that names it
// twice on one object keeps the first and logs the others.
// Field types: see FieldCodec.h. Methods: void() or void(one argument of a field type).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/object/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneEvent.h"

namespace engine {

class GameObject;

template <class T>
struct TypeTag {};

// A field of type Ref<AnyComponent> refers to a component of any type; the document names the type.
using AnyComponent = Component;

struct FieldInfo {
    std::string name;
    // `self` points to an object of the type that declared the field.
    std::function<bool(void* self, const FieldValue& value, FieldReadContext& ctx)> read;
    std::function<void(const void* from, void* to, CloneContext& ctx)> copy;
};

struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    std::type_index argumentType = std::type_index(typeid(void));
    // The argument from a document; null after a Fail.
    std::function<std::shared_ptr<const SceneEventArgument>(const FieldValue& value, FieldReadContext& ctx)>
        readArgument;
    // The method's argument type with its default value, for calls wired without one.
    std::function<std::shared_ptr<const SceneEventArgument>()> defaultArgument;
    std::function<void(void* self, const SceneEventArgument* argument)> invoke;
};

class TypeInfo {
public:
    const std::string& name() const { return _name; }
    bool isComponent() const { return _isComponent; }
    // The type of which an object has one at most: this one or the base that said Single(), or null.
    const TypeInfo* singleType() const;
    std::uint32_t hookMask() const { return _hookMask; }
    // The registered type whose fields and methods this one inherits, if any.
    const TypeInfo* base() const { return _baseSlot ? *_baseSlot : nullptr; }

    // Components only: abstract types are registered for their fields but cannot be created.
    bool CanCreate() const { return _create != nullptr; }
    // A new component of this type on `object`, through GameObject::AttachComponent, or null.
    Component* AddTo(GameObject* object) const;
    void* FromComponent(Component* component) const { return _fromComponent(component); }
    const void* FromComponent(const Component* component) const {
        return _fromComponent(const_cast<Component*>(component));
    }
    bool IsInstance(const Component* component) const { return component && _isInstance(component); }

    const std::vector<FieldInfo>& fields() const { return _fields; }
    const std::vector<MethodInfo>& methods() const { return _methods; }
    // Searches this type, then its bases; `declaring` receives the type that declared it.
    const FieldInfo* FindField(std::string_view name, const TypeInfo** declaring = nullptr) const;
    const MethodInfo* FindMethod(std::string_view name, const TypeInfo** declaring = nullptr) const;

private:
    friend class ComponentRegistry;
    template <class T>
    friend class TypeBuilder;

    std::string _name;
    std::type_index _cppType = std::type_index(typeid(void));
    bool _isComponent = false;
    bool _single = false;
    std::uint32_t _hookMask = 0;
    std::unique_ptr<Component> (*_create)() = nullptr;
    void* (*_fromComponent)(Component*) = nullptr;
    bool (*_isInstance)(const Component*) = nullptr;
    const TypeInfo* const* _baseSlot = nullptr;
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
};

// Handed to the registration function of ENGINE_REGISTER_COMPONENT / ENGINE_REGISTER_RECORD.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    template <class M, class D>
    TypeBuilder& Field(std::string name, M D::*member) {
        static_assert(std::is_base_of_v<D, T>, "the field must be a member of the registered type or its base");
        static_assert(!std::is_function_v<M>, "Field takes a data member; use Method for member functions");
        FieldInfo field;
        field.name = std::move(name);
        field.read = [member](void* self, const FieldValue& value, FieldReadContext& ctx) {
            M& slot = static_cast<T*>(self)->*member;
            M read = slot;  // records keep what the document does not mention
            if (!FieldCodec<M>::Read(value, read, ctx)) return false;
            slot = std::move(read);
            return true;
        };
        field.copy = [member](const void* from, void* to, CloneContext& ctx) {
            CopyFieldValue(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, ctx);
        };
        _info._fields.push_back(std::move(field));
        return *this;
    }

    template <class D>
    TypeBuilder& Method(std::string name, void (D::*method)()) {
        static_assert(std::is_base_of_v<D, T>);
        MethodInfo info;
        info.name = std::move(name);
        info.invoke = [method](void* self, const SceneEventArgument*) { (static_cast<T*>(self)->*method)(); };
        _info._methods.push_back(std::move(info));
        return *this;
    }

    template <class D>
    TypeBuilder& Method(std::string name, void (D::*method)() const) {
        static_assert(std::is_base_of_v<D, T>);
        MethodInfo info;
        info.name = std::move(name);
        info.invoke = [method](void* self, const SceneEventArgument*) { (static_cast<const T*>(self)->*method)(); };
        _info._methods.push_back(std::move(info));
        return *this;
    }

    template <class D, class A>
    TypeBuilder& Method(std::string name, void (D::*method)(A)) {
        static_assert(std::is_base_of_v<D, T>);
        return MethodWithArgument<A>(std::move(name), [method](T* self, std::remove_cvref_t<A>& argument) {
            (self->*method)(static_cast<A>(argument));
        });
    }

    template <class D, class A>
    TypeBuilder& Method(std::string name, void (D::*method)(A) const) {
        static_assert(std::is_base_of_v<D, T>);
        return MethodWithArgument<A>(std::move(name), [method](T* self, std::remove_cvref_t<A>& argument) {
            (self->*method)(static_cast<A>(argument));
        });
    }

    TypeBuilder& Single() {
        static_assert(std::is_base_of_v<Component, T>, "only components sit on objects");
        _info._single = true;
        return *this;
    }

    // Inherits the fields and methods registered for B (which may register later). A tag argument,
    // because the registration function's `auto&` parameter would need `type.template Base<B>()`.
    template <class B>
    TypeBuilder& Base(TypeTag<B>) {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        static_assert(std::is_base_of_v<Component, B>, "only components have registered bases");
        _info._baseSlot = &TypeSlot<B>();
        return *this;
    }

private:
    template <class A, class Call>
    TypeBuilder& MethodWithArgument(std::string name, Call call) {
        using V = std::remove_cvref_t<A>;
        MethodInfo info;
        info.name = std::move(name);
        info.takesArgument = true;
        info.argumentType = std::type_index(typeid(V));
        info.readArgument = [](const FieldValue& value,
                               FieldReadContext& ctx) -> std::shared_ptr<const SceneEventArgument> {
            auto argument = std::make_shared<SceneEventValue<V>>();
            if (!FieldCodec<V>::Read(value, argument->value, ctx)) return nullptr;
            return argument;
        };
        info.defaultArgument = []() -> std::shared_ptr<const SceneEventArgument> {
            return std::make_shared<SceneEventValue<V>>();
        };
        info.invoke = [call](void* self, const SceneEventArgument* argument) {
            // A copy, so that a method taking its argument by reference cannot change the binding.
            V value = argument ? static_cast<const SceneEventValue<V>*>(argument)->value : V{};
            call(static_cast<T*>(self), value);
        };
        _info._methods.push_back(std::move(info));
        return *this;
    }

    TypeInfo& _info;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Get();

    template <class C, class F>
    static bool RegisterComponent(std::string_view name, F&& describe) {
        static_assert(std::is_base_of_v<Component, C>, "ENGINE_REGISTER_COMPONENT needs a Component");
        TypeInfo* info = Get().Add(name, std::type_index(typeid(C)), true);
        if (!info) return false;
        info->_hookMask = HookMaskOf<C>();
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
            info->_create = []() -> std::unique_ptr<Component> { return std::make_unique<C>(); };
        }
        info->_fromComponent = [](Component* c) -> void* { return static_cast<C*>(c); };
        info->_isInstance = [](const Component* c) { return dynamic_cast<const C*>(c) != nullptr; };
        TypeBuilder<C> builder(*info);
        describe(builder);
        TypeSlot<C>() = info;
        return true;
    }

    template <class R, class F>
    static bool RegisterRecord(std::string_view name, F&& describe) {
        static_assert(std::is_class_v<R> && std::is_default_constructible_v<R> && std::is_copy_assignable_v<R>,
                      "a record is a plain struct that can be made and copied");
        TypeInfo* info = Get().Add(name, std::type_index(typeid(R)), false);
        if (!info) return false;
        TypeBuilder<R> builder(*info);
        describe(builder);
        TypeSlot<R>() = info;
        return true;
    }

    // A registered component or record by its document name ("Button"), or null.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* FindComponent(std::string_view name) const;
    // The registered type of a component's class (its exact class), or null.
    const TypeInfo* TypeOf(const Component* component) const;
    template <class T>
    static const TypeInfo* Of() {
        return TypeSlot<T>();
    }
    // Registered name of a component's class, "" when it is not registered.
    const std::string& TypeNameOf(const Component* component) const;

    std::vector<const TypeInfo*> types() const;

private:
    ComponentRegistry() = default;
    // Logs and returns null when the name is taken.
    TypeInfo* Add(std::string_view qualifiedName, std::type_index type, bool isComponent);

    std::deque<TypeInfo> _types;
    std::map<std::string, TypeInfo*, std::less<>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
};

}  // namespace engine

#define ENGINE_REGISTRY_CONCAT_INNER(a, b) a##b
#define ENGINE_REGISTRY_CONCAT(a, b) ENGINE_REGISTRY_CONCAT_INNER(a, b)

// The document name is the class name without its namespace ("kelvaro::HomeView" is "HomeView").
#define ENGINE_REGISTER_COMPONENT(T, ...)                                                               \
    [[maybe_unused]] static const bool ENGINE_REGISTRY_CONCAT(engineRegisteredComponent_, __LINE__) = \
        ::engine::ComponentRegistry::RegisterComponent<T>(#T, __VA_ARGS__)

#define ENGINE_REGISTER_COMPONENT_AS(T, NAME, ...)                                                      \
    [[maybe_unused]] static const bool ENGINE_REGISTRY_CONCAT(engineRegisteredComponent_, __LINE__) = \
        ::engine::ComponentRegistry::RegisterComponent<T>(NAME, __VA_ARGS__)

#define ENGINE_REGISTER_RECORD(T, ...)                                                                \
    [[maybe_unused]] static const bool ENGINE_REGISTRY_CONCAT(engineRegisteredRecord_, __LINE__) = \
        ::engine::ComponentRegistry::RegisterRecord<T>(#T, __VA_ARGS__)
