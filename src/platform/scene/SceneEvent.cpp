/*
 * Holds the working parts of a SceneEvent: filling its call list, running it, and reading or
 * copying it as a component field. Calls arrive from code through AddCall or from a document
 * through Read, and both ways resolve the method name to a MethodInfo and its declaring type at
 * once, so Invoke never looks anything up by name. A method that takes an argument gets its
 * registered default when none is given. Copy keeps the type and method records but redirects
 * targets through the CloneContext.
 */
#include "platform/scene/SceneEvent.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void SceneEvent::Invoke() const {
    // A call may edit this event (or destroy its owner's targets); read the list afresh each time.
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        // The copy keeps the argument alive even if the method clears or grows _calls while it
        // runs. Calls appended meanwhile run in this same pass; after a Clear the loop ends, as
        // size() is then 0.
        const Call call = _calls[i];
        Component* target = call.target.Get();
        if (!target || target->IsBeingDestroyed() || !call.type || !call.method) continue;
        // The invoker expects a pointer to the class that declares the method, so the Component
        // pointer is converted through that type first.
        call.method->invoke(call.type->FromComponent(target), call.argument.get());
    }
}

bool SceneEvent::AddCall(Component* target, std::string_view method) {
    // The void type only fills the parameter: with a null argument the type comparison is never
    // reached.
    return AddCallWithArgument(target, method, nullptr, std::type_index(typeid(void)));
}

bool SceneEvent::AddCallWithArgument(Component* target, std::string_view method,
                                     std::shared_ptr<const SceneEventArgument> argument,
                                     std::type_index argumentType) {
    const TypeInfo* type = ComponentRegistry::Get().TypeOf(target);
    if (!type) {
        Log::Error("[SceneEvent] cannot call \"{0}\": the target is null or of an unregistered type", method);
        return false;
    }
    const TypeInfo* declaring = nullptr;
    const MethodInfo* info = type->FindMethod(method, &declaring);
    if (!info) {
        Log::Error("[SceneEvent] {0} has no method \"{1}\"", type->name(), method);
        return false;
    }
    // Types must match exactly, without conversion. For a method registered with float, passing 2
    // deduces int and is refused, while 2.0f is accepted.
    if (argument && (!info->takesArgument || info->argumentType != argumentType)) {
        Log::Error("[SceneEvent] {0}.{1} does not take an argument of that type", type->name(), method);
        return false;
    }
    if (!argument && info->takesArgument) argument = info->defaultArgument();
    // The declaring type, possibly a base of the target's own type, is stored because Invoke
    // converts the pointer with it.
    _calls.push_back(Call{Ref<Component>(target), declaring, info, std::move(argument)});
    return true;
}

// Null empties the event, and anything else but a list fails and leaves it untouched. For a list
// the result is true even if entries were dropped, so success does not mean that every call was
// wired.
bool FieldCodec<SceneEvent>::Read(const FieldValue& value, SceneEvent& out, FieldReadContext& ctx) {
    if (value.IsNull()) {
        out.Clear();
        return true;
    }
    if (!value.IsArray()) return ctx.Fail("expected a list of calls [{\"target\", \"method\"}]");
    SceneEvent result;
    ComponentRegistry& registry = ComponentRegistry::Get();
    for (std::size_t i = 0; i < value.Size(); ++i) {
        const FieldValue entry = value[i];
        // Pairs with the Pop after the lambda. Every early return inside only leaves the lambda,
        // so the context's path stays balanced.
        ctx.PushIndex(i);
        // Each bad call is reported and left out; the other calls stay wired.
        [&] {
            if (!entry.IsObject()) return ctx.Fail("expected {\"target\", \"method\"}");
            const auto target = entry.Find("target");
            const auto path = target ? target->Find("path") : std::nullopt;
            const auto typeName = target ? target->Find("type") : std::nullopt;
            if (!path || !path->IsString() || !typeName || !typeName->IsString()) {
                return ctx.Fail("expected \"target\": {\"path\": \"Parent/Child\", \"type\": \"Type\"}");
            }
            const TypeInfo* type = registry.FindComponent(typeName->AsString());
            if (!type) return ctx.Fail("unknown component type \"" + typeName->AsString() + "\"");
            const auto methodName = entry.Find("method");
            if (!methodName || !methodName->IsString()) return ctx.Fail("expected a method name in \"method\"");
            const TypeInfo* declaring = nullptr;
            const MethodInfo* method = type->FindMethod(methodName->AsString(), &declaring);
            if (!method) return ctx.Fail(type->name() + " has no method \"" + methodName->AsString() + "\"");
            GameObject* object = ctx.FindObject(path->AsString());
            if (!object) return ctx.Fail("no object at \"" + path->AsString() + "\"");
            Component* component = FieldReadContext::FindComponent(object, *type);
            if (!component) return ctx.Fail("no " + type->name() + " on \"" + path->AsString() + "\"");
            std::shared_ptr<const SceneEventArgument> argument;
            const auto argumentValue = entry.Find("argument");
            if (method->takesArgument) {
                if (argumentValue) {
                    ctx.PushField("argument");
                    argument = method->readArgument(*argumentValue, ctx);
                    ctx.Pop();
                    // Only this one call is dropped; the path was already popped above, before the
                    // test.
                    if (!argument) return false;
                } else {
                    argument = method->defaultArgument();
                }
            } else if (argumentValue) {
                return ctx.Fail(type->name() + "." + method->name + " takes no argument");
            }
            result.AddCall(SceneEvent::Call{Ref<Component>(component), declaring, method, std::move(argument)});
            return true;
        }();
        ctx.Pop();
    }
    out = std::move(result);
    return true;
}

void FieldCodec<SceneEvent>::Copy(const SceneEvent& from, SceneEvent& to, CloneContext& ctx) {
    SceneEvent result;
    for (const SceneEvent::Call& call : from.calls()) {
        SceneEvent::Call copy = call;
        // Without the remap, a cloned object's event would go on calling the original's
        // components.
        copy.target = ctx.Remap(call.target);
        // Arguments are cloned with the context too, since a bound value may itself need
        // remapping.
        if (call.argument) copy.argument = call.argument->Clone(ctx);
        result.AddCall(std::move(copy));
    }
    to = std::move(result);
}

}  // namespace engine
