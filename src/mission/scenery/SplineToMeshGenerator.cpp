/*
 * Samples a Bezier spline into a strip of vertex pairs and feeds the result to whatever sits on
 * the same object: the mesh to the renderer, the upper edge to the collider, the width to the
 * scenery element. Everything is computed in this object's local space, so the spline may sit on
 * another transform. Build then recurses into the sub-meshes, passing a depth that stops circular
 * references. A rebuild replaces the points and creates a new mesh.
 */
#include "mission/scenery/SplineToMeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "mission/scenery/SceneryElement.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

bool FieldCodec<MeshHandle>::Read(const FieldValue& value, MeshHandle& out, FieldReadContext& ctx) {
    if (value.IsNull()) {
        out.reset();
        return true;
    }
    return ctx.Fail("a mesh is built by code; only null is accepted");
}

}  // namespace engine

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SplineToMeshGenerator"};
// Sub-meshes that name each other would build for ever.
constexpr int MAX_SUB_MESH_DEPTH = 8;

}  // namespace

void SplineToMeshGenerator::Awake() {
    // A copy of a built piece has the mesh but its renderer does not: renderers keep no mesh field.
    if (!mesh) return;
    if (auto* renderer = GetComponent<engine::MeshRenderer>(); renderer && !renderer->mesh()) renderer->SetMesh(mesh);
}

void SplineToMeshGenerator::GenerateMesh() { Build(0); }

void SplineToMeshGenerator::Build(int depth) {
    points.clear();
    const BezierSpline* curve = spline.Get();
    // Four control points make one cubic segment, and two samples are the least that gives t a
    // range. On failure the points stay empty, an earlier mesh is kept, and the sub-meshes are not
    // visited.
    if (!curve || curve->ControlPointCount() < 4 || samples < 2) {
        if (!_reported) {
            if (!curve) LOG("GenerateMesh").Error("{0} has no spline", gameObject()->Path());
            else if (samples < 2) LOG("GenerateMesh").Error("{0}: samples={1} needs at least 2", gameObject()->Path(), samples);
            else LOG("GenerateMesh").Error("{0}: spline {1} has {2} control points, needs at least 4",
                                           gameObject()->Path(), curve->gameObject()->Path(), curve->ControlPointCount());
        }
        _reported = true;
        return;
    }
    const engine::Matrix2D worldToLocal = transform()->worldToLocal();
    const engine::Matrix2D splineToLocal = worldToLocal * curve->transform()->localToWorld();
    std::vector<engine::Vector2> anchors;
    // Every third control point is an anchor the curve passes through; the ones between are
    // handles. With 7 control points the anchors are 0, 3 and 6.
    for (int i = 0; i < curve->ControlPointCount(); i += 3) {
        anchors.push_back(splineToLocal.Apply(curve->GetControlPoint(i).XY()));
    }
    const auto [minXIt, maxXIt] = std::minmax_element(
        anchors.begin(), anchors.end(), [](engine::Vector2 a, engine::Vector2 b) { return a.x < b.x; });
    const float minX = minXIt->x;
    const float maxX = maxXIt->x;
    const float minY = std::min_element(anchors.begin(), anchors.end(), [](engine::Vector2 a, engine::Vector2 b) {
                           return a.y < b.y;
                       })->y;
    // As an offset the sign of yBase does not matter: with the lowest anchor at 2, both 15 and -15
    // put the base at -13.
    const float baseY = yBaseIsOffset ? minY - std::fabs(yBase) : yBase;

    const auto n = static_cast<std::size_t>(samples);
    std::vector<engine::Vector2> top;
    top.reserve(n);
    points.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        // Dividing by n - 1 makes the last sample land on t = 1: 40 samples run from 0/39 to
        // 39/39.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const engine::Vector2 p = splineToLocal.Apply(curve->GetLocalPoint(t));
        // Bottom goes before top for each sample; the texture coordinates and the triangle indices
        // below rely on this order.
        points.push_back({p.x, baseY, 0.0f});
        points.push_back({p.x, p.y, 0.0f});
        top.push_back(p);
    }

    mesh = engine::Mesh::Create(MESH_NAME);
    std::vector<engine::Vector2> vertices;
    std::vector<engine::Vector2> uvs;
    vertices.reserve(points.size());
    uvs.reserve(points.size());
    const float span = maxX - minX;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vector3& p = points[i];
        vertices.push_back(p.XY());
        if (uvProportional) uvs.push_back({p.x - minX, p.y - baseY});
        else uvs.push_back({span != 0.0f ? (p.x - minX) / span : 0.0f, i % 2 == 0 ? 0.0f : 1.0f});
    }
    std::vector<int> triangles;
    triangles.reserve(6 * (n - 1));
    // Each neighbouring pair of samples makes one quad of two triangles. For q = 1, d is 2, giving
    // 2, 3, 4 and 4, 3, 5; n samples give n - 1 quads.
    for (std::size_t q = 0; q + 1 < n; ++q) {
        const int d = static_cast<int>(2 * q);
        triangles.insert(triangles.end(), {d, d + 1, d + 2, d + 2, d + 1, d + 3});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetColor(color);
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        renderer->SetMesh(mesh);
    } else if (!_reported) {
        LOG("GenerateMesh").Warning("{0} has no MeshRenderer; its ground is not drawn", gameObject()->Path());
        _reported = true;
    }
    if (auto* edge = GetComponent<engine::EdgeCollider2D>()) edge->SetPoints(std::move(top));
    // The width comes from the outermost anchors, not from the sampled points.
    if (auto* element = GetComponent<SceneryElement>()) element->width = std::fabs(maxX - minX);

    for (const auto& sub : subMeshes) {
        SplineToMeshGenerator* generator = sub.Get();
        if (!generator || generator == this) continue;
        // The generator first called has depth 0, so levels 0 to 8 are built and a ninth level of
        // nesting is refused.
        if (depth >= MAX_SUB_MESH_DEPTH) {
            LOG("GenerateMesh").Error("{0}: sub-meshes nest deeper than {1}; the rest is not built",
                                      gameObject()->Path(), MAX_SUB_MESH_DEPTH);
            return;
        }
        generator->Build(depth + 1);
    }
}

ENGINE_REGISTER_COMPONENT(SplineToMeshGenerator, [](auto& type) {
    type.Field("samples", &SplineToMeshGenerator::samples)
        .Field("yBase", &SplineToMeshGenerator::yBase)
        .Field("color", &SplineToMeshGenerator::color)
        .Field("yBaseIsOffset", &SplineToMeshGenerator::yBaseIsOffset)
        .Field("uvProportional", &SplineToMeshGenerator::uvProportional)
        .Field("spline", &SplineToMeshGenerator::spline)
        .Field("subMeshes", &SplineToMeshGenerator::subMeshes)
        .Field("points", &SplineToMeshGenerator::points)
        .Field("mesh", &SplineToMeshGenerator::mesh)
        .Method("GenerateMesh", &SplineToMeshGenerator::GenerateMesh);
});

}  // namespace kelvaro
