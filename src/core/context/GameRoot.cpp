/*
 * Gives the engine's root component its game context, passing itself as the root, and registers
 * the component for use in scenes.
 */
#include "core/context/GameRoot.h"

#include "core/context/GameContext.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

std::unique_ptr<engine::Context> GameRoot::CreateContext() { return std::make_unique<GameContext>(this); }

ENGINE_REGISTER_COMPONENT(GameRoot, [](auto& type) { type.Single().Base(engine::TypeTag<engine::ContextView>{}); });

}  // namespace kelvaro
