/*
 * Ties a renderer to the render system: it takes its sequence number when built, is registered
 * while enabled and leaves when switched off or freed.
 */
#include "platform/render/Renderer.h"

#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/render/SortingLayers.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Renderer, [](auto& type) { Renderer::DescribeFields(type); });
Renderer::Renderer() : _creationIndex(RenderSystem::TakeSequence()) {}

Renderer::~Renderer() {
    // The world switches a renderer off before it goes; this covers objects freed at exit.
    if (_registryIndex != SIZE_MAX && RenderSystem::IsAlive()) RenderSystem::Get().Unregister(this);
}

void Renderer::SetSortingLayer(std::string_view name) {
    // A renderer not yet on an object has no path, so a plain phrase stands in for it.
    sortingLayer.id = SortingLayers::IdOrDefault(name, gameObject() ? gameObject()->Path() : std::string("a renderer"));
}

// During a pass this stays false until the renderer's own turn to draw has come.
bool Renderer::isVisible() const { return _visibleFrame >= 0 && _visibleFrame == RenderSystem::Get().frameIndex(); }

void Renderer::OnEnable() { RenderSystem::Get().Register(this); }

void Renderer::OnDisable() {
    RenderSystem::Get().Unregister(this);
    ReleaseSharpArt();
}

}  // namespace engine
