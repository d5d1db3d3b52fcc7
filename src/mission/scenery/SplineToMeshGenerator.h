#pragma once
// SplineToMeshGenerator: turns a drawn spline into a ground piece: a filled band from the curve
// down to a base line, drawn by the object's MeshRenderer, an EdgeCollider2D along the curve for
// wheels to roll on, and the piece's SceneryElement width. Built once, when the scenery is
// connected; copies of a built piece share its mesh.

#include <vector>

#include "mission/scenery/BezierSpline.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/scene/FieldCodecFwd.h"

namespace engine {

// A mesh is made by code, never written in a document; clones share their original's.
template <>
struct FieldCodec<MeshHandle> {
    static bool Read(const FieldValue& value, MeshHandle& out, FieldReadContext& ctx);
};

}  // namespace engine

namespace kelvaro {

class SplineToMeshGenerator : public engine::Component {
public:
    static constexpr const char* MESH_NAME = "ProceduralMesh";

    int samples = 40;
    // The bottom of the mesh: a local y, or with yBaseIsOffset a depth below the lowest anchor.
    float yBase = 15.0f;
    engine::Color color = engine::Color::White();
    bool yBaseIsOffset = false;
    // Texture coordinates in world units instead of 0..1 along the piece.
    bool uvProportional = false;
    engine::Ref<BezierSpline> spline;
    std::vector<engine::Ref<SplineToMeshGenerator>> subMeshes;
    // The vertices of the last build: even indices along the bottom, odd along the top.
    std::vector<engine::Vector3> points;
    engine::MeshHandle mesh;

    void Awake() override;

    void GenerateMesh();

private:
    void Build(int depth);
    bool _reported = false;
};

}  // namespace kelvaro
