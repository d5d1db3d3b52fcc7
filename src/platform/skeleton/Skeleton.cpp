/*
 * Holds the changing pose of a figure over shared, constant data: bones and slots point into that
 * data and sit at the same indices. Building a pose runs BeginPose, changes to bones and slots,
 * EndPose, then UpdateWorldTransform, as EndPose leaves the world transforms alone. Attachments
 * are looked up by name through the current skin, then the default one.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>

#include "platform/base/Log.h"

namespace engine {

void Bone::SetToSetupPose() {
    x = _data->x;
    y = _data->y;
    rotation = _data->rotation;
    scaleX = _data->scaleX;
    scaleY = _data->scaleY;
}

// Reads the angle off the transformed x axis, so mirroring counts: an unrotated bone in a flipped
// figure is half a turn away from 0.
float Bone::worldRotation() const { return std::atan2(_world.b, _world.a) * RAD_TO_DEG; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Null data becomes an empty figure, so the rest of the class can use _data unchecked.
    if (!_data) _data = std::make_shared<const SkeletonData>("<none>");
    label = _data->name();
    _bones.reserve(_data->bones().size());
    for (const BoneData& b : _data->bones()) _bones.emplace_back(b);
    _slots.reserve(_data->slots().size());
    for (const SlotData& s : _data->slots()) _slots.emplace_back(s);
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = _data->FindBoneIndex(name);
    return i < 0 ? nullptr : &_bones[static_cast<std::size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = _data->FindSlotIndex(name);
    return i < 0 ? nullptr : &_slots[static_cast<std::size_t>(i)];
}

bool Skeleton::SetSkin(std::string_view name) {
    std::shared_ptr<Skin> skin = _data->FindSkin(name);
    if (!skin) {
        Log::Warning("[Skeleton::SetSkin] Figure {0} has no skin named \"{1}\"", label, name);
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
    _skin = std::move(skin);
    for (Slot& slot : _slots) {
        // A slot hidden with an empty name takes its set-up name here and can reappear. _posed is
        // untouched, so the next EndPose can hide it again.
        const std::string name = slot._attachmentName.empty() ? slot.data().attachmentName : slot._attachmentName;
        ShowAttachment(slot, name);
    }
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (_skin) {
        if (const auto& a = _skin->GetAttachment(slot, name)) return a;
    }
    // The comparison saves a second search when the default skin is also the current one.
    if (const auto& fallback = _data->defaultSkin(); fallback && fallback != _skin) {
        return fallback->GetAttachment(slot, name);
    }
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    ShowAttachment(*slot, attachmentName);
    // A name that no skin holds still replaces the old attachment: the slot goes blank and the
    // result is false.
    return attachmentName.empty() || slot->_attachment != nullptr;
}

void Skeleton::ShowAttachment(Slot& slot, std::string_view name) {
    slot._attachmentName.assign(name);
    slot._attachment = GetAttachment(slot.index(), name);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : _bones) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : _slots) {
        s.color = s.data().color;
        s._posed = &s.data().attachmentName;
        ShowAttachment(s, s.data().attachmentName);
    }
}

void Skeleton::UpdateWorldTransform() {
    const Matrix2D root = Matrix2D::TRS({x, y}, 0.0f, {scaleX, scaleY});
    for (Bone& b : _bones) {
        const Matrix2D local = Matrix2D::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        const int parent = b.parent();
        // One pass is enough only if parents come before their children; otherwise a child would
        // use its parent's transform from the previous call. With the figure at x = 10 and scaleX
        // = -1, a root bone at x = 3 lands at 7.
        b._world = (parent < 0 ? root : _bones[static_cast<std::size_t>(parent)]._world) * local;
    }
}

void Skeleton::BeginPose() {
    for (Bone& b : _bones) b.SetToSetupPose();
    // The shown attachment stays as it is, so a slot whose name ends up unchanged needs no lookup.
    for (Slot& s : _slots) {
        s.color = s.data().color;
        s._posed = &s.data().attachmentName;
    }
}

void Skeleton::EndPose() {
    for (Slot& s : _slots) {
        // Compares names only, so a changed skin goes unnoticed here; SetSkin re-resolves the
        // slots for that.
        if (*s._posed != s._attachmentName) ShowAttachment(s, *s._posed);
    }
}

}  // namespace engine
