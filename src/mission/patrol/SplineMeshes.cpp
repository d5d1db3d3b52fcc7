/*
 * Walks the whole subtree under the root and generates a mesh for each generator that has none; a
 * null root is ignored.
 */
#include "mission/patrol/SplineMeshes.h"

#include "mission/scenery/SplineToMeshGenerator.h"
#include "platform/object/GameObject.h"

namespace kelvaro {

void BuildMissingSplineMeshes(engine::GameObject* root) {
    if (!root) return;
    for (SplineToMeshGenerator* generator : root->GetComponentsInChildren<SplineToMeshGenerator>(true)) {
        if (!generator->mesh) generator->GenerateMesh();
    }
}

}  // namespace kelvaro
