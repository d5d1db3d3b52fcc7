#include "platform/render/DrawBatch.h"

#include "platform/base/Log.h"

namespace engine {

void DrawBatch::Begin(SDL_Renderer* renderer) {
    _renderer = renderer;
    _texture = nullptr;
    _opaque = false;
    _vertices.clear();
    _indices.clear();
    _drawCalls = 0;
    _triangles = 0;
}

void DrawBatch::AddTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount, bool opaque) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != _texture || opaque != _opaque ||
        _vertices.size() + static_cast<std::size_t>(vertexCount) > MAX_VERTICES) {
        Switch(texture, opaque);
    }
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    _indices.reserve(_indices.size() + static_cast<std::size_t>(indexCount));
    // A triangle with an index outside the vertices is skipped; a trailing partial one too.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        _indices.push_back(base + a);
        _indices.push_back(base + b);
        _indices.push_back(base + c);
    }
}

void DrawBatch::Flush() {
    if (!_indices.empty() && _renderer) {
        const SDL_BlendMode blend = _opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (_texture) SDL_SetTextureBlendMode(_texture, blend);
        else SDL_SetRenderDrawBlendMode(_renderer, blend);
        if (SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size())) == 0) {
            ++_drawCalls;
            _triangles += static_cast<int>(_indices.size() / 3);
        } else if (!_failureLogged) {
            // Once per run: the same fault would otherwise repeat every frame.
            _failureLogged = true;
            Log::Error("[DrawBatch] Drawing {0} triangles failed: {1}", _indices.size() / 3, SDL_GetError());
        }
    }
    _vertices.clear();
    _indices.clear();
}

void DrawBatch::SetClipRect(const SDL_Rect* rect) {
    Flush();
    if (_renderer) SDL_RenderSetClipRect(_renderer, rect);
}

}  // namespace engine
