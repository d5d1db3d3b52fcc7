/*
 * Samples an animation's timelines at a given time and blends the results into a skeleton's bones
 * and slots. Each ApplyTimeline checks its keys and target index, finds the value for the time,
 * and moves the current value towards it by alpha, so the order in which animations are applied
 * shapes the pose. Attachments do not blend; they switch from key to key.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/Skeleton.h"

namespace engine {
namespace {

// The sign is tested before the cast, which would turn -1 into a huge index.
bool Has(std::size_t count, int index) { return index >= 0 && static_cast<std::size_t>(index) < count; }

template <class V>
V Interpolate(V a, V b, float t) {
    return a + (b - a) * t;
}

// The keyed value at `time`; before the first key the first value holds, after the last the last.
template <class V>
V Sample(const std::vector<CurveKey<V>>& keys, float time) {
    // `keys` must not be empty and must be sorted by time. These two returns also guarantee that
    // `next` below has a key before it and is not the end. For keys at 1 and 2 and time 1.5, f is
    // 0.5, which the first key's curve then shapes.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey<V>& k) { return t < k.time; });
    const CurveKey<V>& from = *(next - 1);
    const float span = next->time - from.time;
    const float f = span > 0.0f ? (time - from.time) / span : 1.0f;
    return Interpolate(from.value, next->value, from.curve.Evaluate(f));
}

// Blends rotations the short way round, so a cross-fade never spins a limb.
float BlendAngle(float current, float target, float alpha) {
    // fmod keeps the sign and leaves less than a full turn. From 350 to 10 the difference is -340,
    // which becomes +20, so alpha 0.5 gives 360; the result is not wrapped back.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return current + delta * alpha;
}

}  // namespace

const Animation& Animation::Empty() {
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

void Animation::IndexProperties(int propertyCount) {
    // Rebuilt from nothing on each call; until then Drives answers false. Ids outside 0 to
    // propertyCount - 1 are ignored.
    _drives.assign(static_cast<std::size_t>(std::max(propertyCount, 0)), false);
    const auto mark = [this](int id) {
        if (id >= 0 && static_cast<std::size_t>(id) < _drives.size()) _drives[static_cast<std::size_t>(id)] = true;
    };
    for (const auto& t : boneTimelines) mark(t.propertyId);
    for (const auto& t : colorTimelines) mark(t.propertyId);
    for (const auto& t : attachmentTimelines) mark(t.propertyId);
}

void Animation::ApplyTimeline(const BoneTimeline& timeline, Skeleton& skeleton, float time, float alpha) {
    if (timeline.keys.empty() || !Has(skeleton.bones().size(), timeline.bone)) return;
    Bone& bone = skeleton.bones()[static_cast<std::size_t>(timeline.bone)];
    const BoneData& setup = bone.data();
    const Vector2 v = Sample(timeline.keys, time);
    switch (timeline.property) {
        case BoneTimeline::Property::Rotate:
            // At full weight the keyed angle is written as it is, whole turns included. With a
            // set-up rotation of 30 and a key of 15 the bone gets 45.
            bone.rotation = alpha >= 1.0f ? setup.rotation + v.x
                                          : BlendAngle(bone.rotation, setup.rotation + v.x, alpha);
            break;
        case BoneTimeline::Property::Translate:
            bone.x = Lerp(bone.x, setup.x + v.x, alpha);
            bone.y = Lerp(bone.y, setup.y + v.y, alpha);
            break;
        case BoneTimeline::Property::Scale:
            bone.scaleX = Lerp(bone.scaleX, setup.scaleX * v.x, alpha);
            bone.scaleY = Lerp(bone.scaleY, setup.scaleY * v.y, alpha);
            break;
    }
}

void Animation::ApplyTimeline(const SlotColorTimeline& timeline, Skeleton& skeleton, float time, float alpha) {
    if (timeline.keys.empty() || !Has(skeleton.slots().size(), timeline.slot)) return;
    Slot& slot = skeleton.slots()[static_cast<std::size_t>(timeline.slot)];
    slot.color = Color::Lerp(slot.color, Sample(timeline.keys, time), alpha);
}

void Animation::ApplyTimeline(const SlotAttachmentTimeline& timeline, Skeleton& skeleton, float time) {
    if (timeline.keys.empty() || !Has(skeleton.slots().size(), timeline.slot)) return;
    // Before its first key the timeline leaves the slot alone.
    if (time < timeline.keys.front().time) return;
    // Finds the last key at or before `time`: with keys at 0.2 and 0.6, time 0.5 gives the one at
    // 0.2.
    const auto next = std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                                       [](float t, const AttachmentKey& k) { return t < k.time; });
    skeleton.slots()[static_cast<std::size_t>(timeline.slot)].PoseAttachment((next - 1)->name);
}

}  // namespace engine
