#pragma once
// Skeleton: one figure's pose — bones with their local pose and world transforms, slots with
// colour and attachment, the current skin. Pose computation only; drawing reads it.
//
// World transforms are in the skeleton's own space: `x`, `y`, `scaleX`, `scaleY` place the whole
// figure there, and a negative `scaleX` mirrors it (SetFlipX). The owner's transform maps that
// space into the world or onto the canvas.

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

class Bone {
public:
    explicit Bone(const BoneData& data) : _data(&data) { SetToSetupPose(); }

    const BoneData& data() const { return *_data; }
    int index() const { return _data->index; }
    int parent() const { return _data->parent; }

    // Local pose, relative to the parent bone.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    void SetToSetupPose();

    // From bone space to skeleton space, as of the last Skeleton::UpdateWorldTransform.
    const Matrix2D& world() const { return _world; }
    Vector2 worldPosition() const { return {_world.tx, _world.ty}; }
    // Direction of the bone's x axis in skeleton space, in degrees.
    float worldRotation() const;

private:
    friend class Skeleton;
    const BoneData* _data;
    Matrix2D _world{};
};

class Slot {
public:
    explicit Slot(const SlotData& data) : color(data.color), _data(&data), _posed(&data.attachmentName) {}

    const SlotData& data() const { return *_data; }
    int index() const { return _data->index; }
    int bone() const { return _data->bone; }

    Color color;

    // The attachment shown, or null.
    const Attachment* attachment() const { return _attachment.get(); }
    // The name the slot shows (or last asked for, when the skin had nothing of that name).
    const std::string& attachmentName() const { return _attachmentName; }

    // An animation asks for the named attachment in the pose being built; resolved through the skin
    // when the pose ends. The name must outlive the pose (names held by the figure data do).
    void PoseAttachment(const std::string& name) { _posed = &name; }

private:
    friend class Skeleton;
    const SlotData* _data;
    std::shared_ptr<const Attachment> _attachment;
    std::string _attachmentName;
    const std::string* _posed;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return _data; }

    std::vector<Bone>& bones() { return _bones; }
    const std::vector<Bone>& bones() const { return _bones; }
    std::vector<Slot>& slots() { return _slots; }
    const std::vector<Slot>& slots() const { return _slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Placement of the whole figure in skeleton space.
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Color color;  // tints every attachment
    // Names the figure in log lines ("Station/Cell1/Crook (skeletons/crook)"); the data's name by default.
    std::string label;

    // Mirrors the figure horizontally: the sign of scaleX.
    void SetFlipX(bool flip) { scaleX = flip ? -std::fabs(scaleX) : std::fabs(scaleX); }
    bool flipX() const { return scaleX < 0.0f; }

    // The current skin; null means the data's default skin alone.
    const std::shared_ptr<Skin>& skin() const { return _skin; }
    std::shared_ptr<Skin> FindSkin(std::string_view name) const { return _data->FindSkin(name); }
    // Switches to the named skin; an unknown name logs one warning and changes nothing.
    bool SetSkin(std::string_view name);
    // Switches to `skin` (which should be one of this data's, or merged from them). Each slot then
    // shows what the new skin holds under the slot's current attachment name, or under its set-up
    // name when it shows nothing; a slot whose name the skin lacks falls back to the default skin.
    // Setting the skin it already has re-resolves every slot, which picks up merged attachments.
    void SetSkin(std::shared_ptr<Skin> skin);

    // The attachment (slot, name) of the current skin, else of the default skin; null if neither has it.
    std::shared_ptr<const Attachment> GetAttachment(int slot, std::string_view name) const;
    // Shows the named attachment in the slot ("" hides it). False when the slot is unknown or no
    // skin holds the name. The next applied animation pose decides again.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Computes every bone's world transform from the local poses, parents first.
    void UpdateWorldTransform();

    // A pose is built between these two calls (AnimationState::Apply): BeginPose resets bones and
    // slot colours to the set-up pose and asks each slot for its set-up attachment; EndPose looks
    // up the attachments whose names changed.
    void BeginPose();
    void EndPose();

private:
    void ShowAttachment(Slot& slot, std::string_view name);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::shared_ptr<Skin> _skin;
};

}  // namespace engine
