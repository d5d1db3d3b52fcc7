/*
 * Name lookups over a figure's bones, slots, skins and animations, and the calls that fill them
 * while loading. Each list is a vector with a map from name to position beside it; an add writes
 * both, so a position found in the map is valid in the vector. An unknown name gives -1, null or a
 * length of 0.
 */
#include "platform/skeleton/SkeletonData.h"

namespace engine {
namespace {

// The maps compare with std::less<>, so a string_view is looked up without building a std::string.
int Lookup(const std::map<std::string, int, std::less<>>& index, std::string_view name) {
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

}  // namespace

int SkeletonData::FindBoneIndex(std::string_view name) const { return Lookup(_boneIndex, name); }

int SkeletonData::FindSlotIndex(std::string_view name) const { return Lookup(_slotIndex, name); }

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    const int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &_bones[static_cast<std::size_t>(i)];
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    const int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &_slots[static_cast<std::size_t>(i)];
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view name) const {
    const int i = Lookup(_skinIndex, name);
    return i < 0 ? nullptr : _skins[static_cast<std::size_t>(i)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int i = Lookup(_animationIndex, name);
    return i < 0 ? nullptr : &_animations[static_cast<std::size_t>(i)];
}

float SkeletonData::AnimationDuration(std::string_view name) const {
    const Animation* a = FindAnimation(name);
    return a ? a->duration : 0.0f;
}

// The index is the size before the push, so the first bone gets 0. The push may move the vector's
// storage, so a pointer from FindBone does not outlast a later add.
void SkeletonData::AddBone(BoneData bone) {
    bone.index = static_cast<int>(_bones.size());
    _boneIndex.emplace(bone.name, bone.index);
    _bones.push_back(std::move(bone));
}

void SkeletonData::AddSlot(SlotData slot) {
    slot.index = static_cast<int>(_slots.size());
    _slotIndex.emplace(slot.name, slot.index);
    _slots.push_back(std::move(slot));
}

// The name is copied into the index before the move hands it to the skin.
Skin& SkeletonData::AddSkin(std::string name) {
    _skinIndex.emplace(name, static_cast<int>(_skins.size()));
    auto skin = std::make_shared<Skin>(std::move(name));
    if (skin->name() == DEFAULT_SKIN) _defaultSkin = skin;
    _skins.push_back(skin);
    return *skin;
}

void SkeletonData::AddAnimation(Animation animation) {
    _animationIndex.emplace(animation.name, static_cast<int>(_animations.size()));
    _animations.push_back(std::move(animation));
}

}  // namespace engine
