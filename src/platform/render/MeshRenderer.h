#pragma once
// MeshRenderer: draws a mesh at its object's transform, with an optional texture and a tint
// that multiplies the vertex colours. Texture coordinates beyond 0..1 repeat the texture: the
// triangles are cut along the texture's edges once, when the mesh changes.

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/tween/OpacityTarget.h"

struct SDL_Vertex;

namespace engine {

class MeshRenderer : public Renderer, public OpacityTarget {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    const MeshHandle& mesh() const { return _mesh; }
    void SetMesh(MeshHandle mesh);
    const TextureHandle& texture() const { return _texture; }
    void SetTexture(TextureHandle texture);

    Color color = Color::White();
    float GetOpacity() const override { return color.a; }
    void SetOpacity(float opacity) override { color.a = opacity; }

    // The fields scene documents set, besides the sorting ones: "texture" (an art path), "color".
    // Meshes themselves are made by code.
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("texture", &MeshRenderer::_texture).Field("color", &MeshRenderer::color);
    }

    bool GetWorldBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;

    // The triangles as drawn after cutting (for tests and statistics); rebuilt if stale.
    std::size_t preparedTriangleCount();

private:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
    };
    void Prepare();
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c);

    MeshHandle _mesh;
    TextureHandle _texture;
    // The mesh as drawn: corners in local space, uvs inside 0..1, three per triangle.
    std::vector<Corner> _prepared;
    std::vector<SDL_Vertex> _scratch;
    std::vector<int> _scratchIndices;
    const Mesh* _preparedMesh = nullptr;
    std::uint32_t _preparedVersion = 0;
    bool _preparedTextured = false;
};

}  // namespace engine
