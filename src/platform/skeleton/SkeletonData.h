#pragma once
// SkeletonData: one body type of figure as loaded from its file: bones with their set-up pose,
// slots in draw order, skins and animations. Many figures share one data and differ by skin.
//
// Shared as std::shared_ptr<const SkeletonData>; nothing but the skins changes after loading.
// Skins stay writable on purpose: the game merges uniforms and loot into a skin the data holds,
// and every later figure of the same data finds the merged skin.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Skin.h"

namespace engine {

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  // index of the parent bone, which always comes earlier; -1 for a root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float length = 0.0f;
};

struct SlotData {
    int index = 0;  // also its place in the draw order
    std::string name;
    int bone = 0;
    std::string attachmentName;  // shown in the set-up pose; "" for none
    Color color;
};

class SkeletonData {
public:
    static constexpr std::string_view DEFAULT_SKIN = "default";

    explicit SkeletonData(std::string name) : _name(std::move(name)) {}

    // The figure's name in log lines (its file, as given to the loader).
    const std::string& name() const { return _name; }

    const std::vector<BoneData>& bones() const { return _bones; }
    const std::vector<SlotData>& slots() const { return _slots; }
    const std::vector<std::shared_ptr<Skin>>& skins() const { return _skins; }
    const std::vector<Animation>& animations() const { return _animations; }

    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    // A skin of this data by name, or null. The skin is the data's own: changes to it persist.
    std::shared_ptr<Skin> FindSkin(std::string_view name) const;
    // The skin named "default", which every lookup falls back to; may be null.
    const std::shared_ptr<Skin>& defaultSkin() const { return _defaultSkin; }
    const Animation* FindAnimation(std::string_view name) const;
    // Length in seconds of the named animation; 0 when there is none of that name.
    float AnimationDuration(std::string_view name) const;

    // Every animated property of a figure has one id: three per bone, then two per slot.
    int BonePropertyId(int bone, BoneTimeline::Property property) const {
        return bone * 3 + static_cast<int>(property);
    }
    enum class SlotProperty { Attachment = 0, Color = 1 };
    int SlotPropertyId(int slot, SlotProperty property) const {
        return static_cast<int>(_bones.size()) * 3 + slot * 2 + static_cast<int>(property);
    }
    int propertyCount() const { return static_cast<int>(_bones.size() * 3 + _slots.size() * 2); }

    // Building, for the loader. Names must be new (the loader checks); bones come after their parent.
    void AddBone(BoneData bone);
    void AddSlot(SlotData slot);
    Skin& AddSkin(std::string name);
    void AddAnimation(Animation animation);

private:
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<std::shared_ptr<Skin>> _skins;
    std::shared_ptr<Skin> _defaultSkin;
    std::vector<Animation> _animations;
    std::map<std::string, int, std::less<>> _boneIndex;
    std::map<std::string, int, std::less<>> _slotIndex;
    std::map<std::string, int, std::less<>> _skinIndex;
    std::map<std::string, int, std::less<>> _animationIndex;
};

}  // namespace engine
