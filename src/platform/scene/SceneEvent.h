#pragma once
// SceneEvent: a list of calls wired in a scene document ({target, method, argument}) or from code;
// Invoke() calls each target's registered method. A target that has died is skipped silently.
//
// In a document:
//   "onClick": [{"target": {"path": "Canvas", "type": "HomeView"}, "method": "OnStartClicked"},
//               {"target": {"path": "Canvas/Door", "type": "Door"}, "method": "Open", "argument": 2.5}]

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/FieldCodec.h"

namespace engine {

class TypeInfo;
struct MethodInfo;

// The argument bound to one call, of the method's argument type.
class SceneEventArgument {
public:
    virtual ~SceneEventArgument() = default;
    virtual std::shared_ptr<const SceneEventArgument> Clone(CloneContext& ctx) const = 0;
};

template <class V>
class SceneEventValue final : public SceneEventArgument {
public:
    SceneEventValue() = default;
    explicit SceneEventValue(V v) : value(std::move(v)) {}
    std::shared_ptr<const SceneEventArgument> Clone(CloneContext& ctx) const override {
        auto copy = std::make_shared<SceneEventValue<V>>();
        CopyFieldValue(value, copy->value, ctx);
        return copy;
    }
    V value{};
};

class SceneEvent {
public:
    struct Call {
        Ref<Component> target;
        const TypeInfo* type = nullptr;  // the type that declares the method
        const MethodInfo* method = nullptr;
        std::shared_ptr<const SceneEventArgument> argument;
    };

    void Invoke() const;

    // Wires a call from code to a method registered for the target's type; false (with a log
    // line) when there is no such method or the argument's type does not match it.
    bool AddCall(Component* target, std::string_view method);
    template <class V>
    bool AddCall(Component* target, std::string_view method, V argument) {
        return AddCallWithArgument(target, method, std::make_shared<SceneEventValue<V>>(std::move(argument)),
                                   std::type_index(typeid(V)));
    }
    void AddCall(Call call) { _calls.push_back(std::move(call)); }
    void Clear() { _calls.clear(); }

    bool empty() const { return _calls.empty(); }
    std::size_t size() const { return _calls.size(); }
    const std::vector<Call>& calls() const { return _calls; }

private:
    bool AddCallWithArgument(Component* target, std::string_view method,
                             std::shared_ptr<const SceneEventArgument> argument, std::type_index argumentType);
    std::vector<Call> _calls;
};

template <>
struct FieldCodec<SceneEvent> {
    static bool Read(const FieldValue& value, SceneEvent& out, FieldReadContext& ctx);
    static void Copy(const SceneEvent& from, SceneEvent& to, CloneContext& ctx);
};

}  // namespace engine
