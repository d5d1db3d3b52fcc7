#pragma once
// Builds the ground meshes of a freshly placed piece of scenery (a scenery, an accident) that are
// not built yet, inactive pieces included, so that nothing is built twice.

namespace engine {
class GameObject;
}

namespace kelvaro {

void BuildMissingSplineMeshes(engine::GameObject* root);

}  // namespace kelvaro
