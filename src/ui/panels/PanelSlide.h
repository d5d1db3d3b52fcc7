#pragma once
// Grown-ups' panels slide in and out by one screen width: in the units of their canvas when they
// are on one, otherwise in pixels.

namespace engine {
class GameObject;
}

namespace kelvaro::PanelSlide {

float ScreenWidthOf(const engine::GameObject* object);

}  // namespace kelvaro::PanelSlide
