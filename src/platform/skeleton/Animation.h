#pragma once
// Animation: named timelines that pose a figure over time. Bone keys are relative to the set-up
// pose (rotation and translation add to it, scale multiplies it); slot colours are absolute;
// attachment keys name the attachment a slot shows ("" hides it). Events are timed markers.

#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/skeleton/Curve.h"

namespace engine {

class Skeleton;

template <class V>
struct CurveKey {
    float time = 0.0f;
    V value{};
    Curve curve;  // from this key to the next
};

struct BoneTimeline {
    enum class Property { Rotate = 0, Translate = 1, Scale = 2 };
    ENGINE_NESTED_ENUM_NAMES(Property, {Property::Rotate, "rotate"}, {Property::Translate, "translate"},
                             {Property::Scale, "scale"})

    int bone = 0;
    Property property = Property::Rotate;
    int propertyId = 0;                   // see SkeletonData::BonePropertyId
    std::vector<CurveKey<Vector2>> keys;  // rotation keeps its degrees in x
};

struct SlotColorTimeline {
    int slot = 0;
    int propertyId = 0;
    std::vector<CurveKey<Color>> keys;
};

struct AttachmentKey {
    float time = 0.0f;
    std::string name;  // "" hides the slot's attachment
};

struct SlotAttachmentTimeline {
    int slot = 0;
    int propertyId = 0;
    std::vector<AttachmentKey> keys;
};

// A timed marker, delivered to listeners as the animation plays past it.
struct AnimationEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

class Animation {
public:
    // An attachment key takes effect only where its animation weighs at least this much, so that
    // during a cross-fade the slot switches once, half-way.
    static constexpr float ATTACHMENT_THRESHOLD = 0.5f;

    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> boneTimelines;
    std::vector<SlotColorTimeline> colorTimelines;
    std::vector<SlotAttachmentTimeline> attachmentTimelines;
    std::vector<AnimationEvent> events;  // sorted by time

    // The animation that drives nothing: playing it mixes a figure back to its set-up pose.
    static const Animation& Empty();
    bool IsEmpty() const { return this == &Empty(); }

    // Whether a timeline of this animation drives the property (see SkeletonData's property ids).
    bool Drives(int propertyId) const {
        return propertyId >= 0 && static_cast<std::size_t>(propertyId) < _drives.size() &&
               _drives[static_cast<std::size_t>(propertyId)];
    }
    // Records the driven properties; called once the timelines are complete.
    void IndexProperties(int propertyCount);

    // Poses `skeleton` at `time` (seconds into the animation), blending each driven property
    // towards its keyed value by `alphaOf(propertyId)`.
    template <class AlphaOf>
    void Apply(Skeleton& skeleton, float time, AlphaOf&& alphaOf) const {
        for (const BoneTimeline& t : boneTimelines) {
            const float a = alphaOf(t.propertyId);
            if (a > 0.0f) ApplyTimeline(t, skeleton, time, a);
        }
        for (const SlotColorTimeline& t : colorTimelines) {
            const float a = alphaOf(t.propertyId);
            if (a > 0.0f) ApplyTimeline(t, skeleton, time, a);
        }
        for (const SlotAttachmentTimeline& t : attachmentTimelines) {
            if (alphaOf(t.propertyId) >= ATTACHMENT_THRESHOLD) ApplyTimeline(t, skeleton, time);
        }
    }
    void Apply(Skeleton& skeleton, float time, float alpha = 1.0f) const {
        Apply(skeleton, time, [alpha](int) { return alpha; });
    }

    static void ApplyTimeline(const BoneTimeline& timeline, Skeleton& skeleton, float time, float alpha);
    static void ApplyTimeline(const SlotColorTimeline& timeline, Skeleton& skeleton, float time, float alpha);
    static void ApplyTimeline(const SlotAttachmentTimeline& timeline, Skeleton& skeleton, float time);

private:
    std::vector<bool> _drives;
};

}  // namespace engine
