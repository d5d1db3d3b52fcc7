#pragma once
// The geometry a render pass needs from a posed figure: one quad per visible attachment, in
// draw order, with world-space corners, texture coordinates and the final colour.

#include <array>
#include <vector>

#include "platform/base/Math.h"
#include "platform/skeleton/Attachment.h"

namespace engine {

class Skeleton;

struct SkeletonQuad {
    const Attachment* attachment = nullptr;  // its `image` names the texture; valid until the pose changes
    // Bottom-left, bottom-right, top-right, top-left, as in Attachment::corners.
    std::array<Vector2, 4> positions{};
    std::array<Vector2, 4> uvs{};
    Color color;  // skeleton colour × slot colour × attachment colour
};

// Appends the quads of every slot that shows an attachment and is not fully transparent.
// `toWorld` maps skeleton space to the target space (the owner's transform, or a canvas).
void CollectSkeletonQuads(const Skeleton& skeleton, const Matrix2D& toWorld, std::vector<SkeletonQuad>& out);

}  // namespace engine
