#pragma once
// TrailRenderer: a ribbon behind a moving object. A point is dropped whenever the object has
// moved `minVertexDistance`; points fade out of the trail `time` seconds after they were left.
// Width and colour run from the head (0) to the tail (1) of the trail's life.

#include <deque>
#include <vector>

#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

struct SDL_Vertex;

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    ~TrailRenderer() override;

    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Gradient colorGradient;
    float minVertexDistance = 0.1f;
    // While false, no points are added; the trail still fades.
    bool emitting = true;
    // An optional picture stretched along the ribbon.
    SpriteHandle sprite;

    void Clear() { _points.clear(); }
    // The points left behind so far (the live head is not one of them).
    std::size_t positionCount() const { return _points.size(); }
    Vector2 GetPosition(std::size_t index) const { return index < _points.size() ? _points[index].position : Vector2{}; }

    void LateUpdate() override;
    bool GetWorldBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;

private:
    struct Point {
        Vector2 position;
        float birth;
    };

    // A point of the ribbon as drawn, with its place in the trail's life.
    struct CentrePoint {
        Vector2 position;
        float t;
    };

    std::deque<Point> _points;
    std::vector<CentrePoint> _centreLine;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
