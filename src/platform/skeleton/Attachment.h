#pragma once
// An image that a slot of a figure can show: a region of a picture, placed relative to the
// slot's bone. Its corners in bone space are computed once, so drawing only transforms them.

#include <array>
#include <string>

#include "platform/base/Math.h"

namespace engine {

struct Attachment {
    std::string name;
    std::string image;  // path of the picture, as the renderer loads it
    // Region of the picture in texture coordinates (0..1 of its width and height, y down), so that
    // a picture rendered at any resolution keeps its regions.
    float regionX = 0.0f;
    float regionY = 0.0f;
    float regionWidth = 1.0f;
    float regionHeight = 1.0f;
    // Placement of the image's centre in the bone's space, in world units and degrees.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 1.0f;
    float height = 1.0f;
    Color color;

    // Bottom-left, bottom-right, top-right, top-left: corners in bone space and their uvs.
    std::array<Vector2, 4> corners{};
    std::array<Vector2, 4> uvs{};

    // Recomputes `corners` and `uvs` from the fields above; call after changing them.
    void UpdateCorners();
};

inline void Attachment::UpdateCorners() {
    const Matrix2D place = Matrix2D::TRS({x, y}, rotation, {scaleX, scaleY});
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    corners = {place.Apply({-hw, -hh}), place.Apply({hw, -hh}), place.Apply({hw, hh}), place.Apply({-hw, hh})};
    const float u0 = regionX;
    const float u1 = regionX + regionWidth;
    const float v0 = regionY;
    const float v1 = regionY + regionHeight;
    // World y points up and picture rows run down, so the bottom corners take the region's lower edge.
    uvs = {Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}, Vector2{u0, v0}};
}

}  // namespace engine
