/*
 * Samples a sine curve in columns from left to right, filling vertices, colours and triangle
 * indices together, then gives the mesh to the object's MeshRenderer, adding one if there is none.
 * Awake alone reads the fields, so later changes to them don't reshape the hills.
 */
#include "DemoHills.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void DemoHills::Awake() {
    // The lower bound also keeps the division by n from being by zero.
    const int n = std::clamp(segments, 2, 512);
    std::vector<Vector2> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float x = (t - 0.5f) * width;
        // Maps the sine's -1..1 onto 0..height: at 1.5, troughs sit at 0 and crests at 1.5.
        const float y = height * (0.5f + 0.5f * std::sin(t * waves * 2.0f * PI));
        vertices.push_back({x, y});
        vertices.push_back({x, -depth});
        colors.push_back(top);
        colors.push_back(bottom);
        if (i > 0) {
            // Column i owns vertices 2i (top) and 2i + 1 (bottom), so i = 1 joins 0, 1, 2 and 2,
            // 1, 3.
            const int a = (i - 1) * 2;
            triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
        }
    }
    MeshHandle mesh = Mesh::Create("DemoHills");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
}

ENGINE_REGISTER_COMPONENT(DemoHills, [](auto& type) {
    type.Field("width", &DemoHills::width)
        .Field("height", &DemoHills::height)
        .Field("depth", &DemoHills::depth)
        .Field("waves", &DemoHills::waves)
        .Field("segments", &DemoHills::segments)
        .Field("top", &DemoHills::top)
        .Field("bottom", &DemoHills::bottom);
});

}  // namespace engine
