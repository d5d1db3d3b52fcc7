/*
 * Turns a posed skeleton into quads in slot order: an attachment's corners pass through its bone's
 * world matrix and then through the caller's matrix, while the skeleton, slot and attachment
 * colours are multiplied together.
 */
#include "platform/skeleton/SkeletonQuads.h"

#include "platform/skeleton/Skeleton.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void CollectSkeletonQuads(const Skeleton& skeleton, const Matrix2D& toWorld, std::vector<SkeletonQuad>& out) {
    const auto& bones = skeleton.bones();
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* a = slot.attachment();
        if (!a) continue;
        const Color color = Multiply(Multiply(skeleton.color, slot.color), a->color);
        if (color.a <= 0.0f) continue;
        const Matrix2D m = toWorld * bones[static_cast<std::size_t>(slot.bone())].world();
        // Added only after both skip tests, so a hidden slot leaves no empty quad behind.
        SkeletonQuad& q = out.emplace_back();
        q.attachment = a;
        for (std::size_t i = 0; i < 4; ++i) q.positions[i] = m.Apply(a->corners[i]);
        q.uvs = a->uvs;
        q.color = color;
    }
}

}  // namespace engine
