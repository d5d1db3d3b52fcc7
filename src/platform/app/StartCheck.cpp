#include "platform/app/StartCheck.h"

#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/framework/ContextView.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

// Abstract, so no document can create one; a game's root names it as its base, and so the engine
// can name that root without knowing the game.
ENGINE_REGISTER_COMPONENT(ContextView, [](auto& type) { type.Single(); });

std::vector<std::string> StartCheck::ContextMakers() {
    std::vector<std::string> names;
    const TypeInfo* root = ComponentRegistry::Of<ContextView>();
    for (const TypeInfo* type : ComponentRegistry::Get().types()) {
        if (!type->CanCreate()) continue;
        for (const TypeInfo* base = type->base(); base; base = base->base()) {
            if (base != root) continue;
            names.push_back(type->name());
            break;
        }
    }
    return names;
}

bool StartCheck::Verify(const std::string& sceneName) {
    if (Context::First()) return true;
    // A program without a context maker (the viewer) runs its scenes without a context.
    const std::vector<std::string> found = ContextMakers();
    if (found.empty()) return true;
    std::string makers;
    for (const std::string& name : found) makers += (makers.empty() ? "" : " or ") + name;
    Log::Error("[Application] Scene \"{0}\" loaded but made no application context (it needs an active {1}); the "
               "game cannot start",
               sceneName, makers.empty() ? std::string("component based on ContextView") : makers);
    return false;
}

}  // namespace engine
