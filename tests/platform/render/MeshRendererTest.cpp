#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;
using render_test::ColorNear;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

class RenderMesh : public RenderFixture {
protected:
    // A rectangle from (x0, y0) to (x1, y1) with uvs running from u0 to u1 and v 0 at the top.
    static MeshHandle Rectangle(float x0, float y0, float x1, float y1, float u1 = 1.0f, float v1 = 1.0f) {
        MeshHandle mesh = Mesh::Create("Rectangle");
        mesh->SetVertices({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        mesh->SetUVs({{0.0f, v1}, {u1, v1}, {u1, 0.0f}, {0.0f, 0.0f}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
    static MeshRenderer* Make(MeshHandle mesh, TextureHandle texture = nullptr) {
        auto* r = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        r->SetTexture(std::move(texture));
        return r;
    }
};

TEST_F(RenderMesh, VertexColoursAreTintedByTheRendererColour) {
    MakeCamera(1.0f);
    MeshHandle mesh = Rectangle(-1.0f, -0.5f, 1.0f, 0.5f);
    mesh->SetColor({1.0f, 1.0f, 0.0f});
    MeshRenderer* r = Make(mesh);
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 255, 255, 0));
    EXPECT_TRUE(ColorNear(Pixel(50, 100), 0, 0, 0));
    r->color = {0.0f, 1.0f, 1.0f};
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 0, 255, 0));
    // A change to the shared mesh shows on the next frame.
    mesh->SetVertices({{-2.0f, -0.5f}, {1.0f, -0.5f}, {1.0f, 0.5f}, {-2.0f, 0.5f}});
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(50, 100), 0, 255, 0));
}

TEST_F(RenderMesh, TextureCoordinatesBeyondOneRepeatTheTexture) {
    MakeCamera(1.0f);
    // The whole screen (4 by 2 units), with the quarters texture repeated twice across.
    MeshRenderer* r = Make(Rectangle(-2.0f, -1.0f, 2.0f, 1.0f, 2.0f, 1.0f), TextureCache::Get().Load(DataPath("quarters.svg")));
    Frame();
    const int top[4][3] = {{255, 0, 0}, {0, 255, 0}, {255, 0, 0}, {0, 255, 0}};
    const int bottom[4][3] = {{0, 0, 255}, {255, 255, 255}, {0, 0, 255}, {255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        const int x = 50 + 100 * i;
        EXPECT_TRUE(ColorNear(Pixel(x, 50), top[i][0], top[i][1], top[i][2])) << "top " << x;
        EXPECT_TRUE(ColorNear(Pixel(x, 150), bottom[i][0], bottom[i][1], bottom[i][2])) << "bottom " << x;
    }
    EXPECT_GT(r->preparedTriangleCount(), 2u);
}

TEST_F(RenderMesh, TrianglesNamingMissingVerticesAreSkippedWithAWarning) {
    MakeCamera(1.0f);
    MeshHandle mesh = Rectangle(-1.0f, -0.5f, 1.0f, 0.5f);
    mesh->name = "Ground";
    mesh->SetTriangles({0, 1, 2, 0, 2, 99, 0});
    LogCapture log;
    Make(mesh);
    Frame();
    Frame();
    ASSERT_EQ(log.Count("[MeshRenderer]"), 1u);
    EXPECT_TRUE(log.Contains("Ground"));
    // The good triangle (below the diagonal from bottom-left to top-right) is drawn.
    EXPECT_TRUE(ColorNear(Pixel(280, 140), 255, 255, 255));
    EXPECT_TRUE(ColorNear(Pixel(120, 60), 0, 0, 0));
}

}  // namespace
