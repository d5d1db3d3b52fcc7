/*
 * Builds skin names from ids and puts the named skins on a skeleton. Vehicle and driver figures
 * start from one base skin found by name, have further skins merged into it, and are given the
 * result last. A missing base skin leaves the figure as it was, while a missing extra is logged
 * and left out.
 */
#include "station/characters/CharacterSkinUtils.h"

#include <cctype>

#include "platform/base/Log.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/Skin.h"
#include "core/ids/CharacterAttributes.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CharacterSkinUtils"};

}  // namespace
namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which a signed char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const char* UniformSuffix(CharacterUniformId uniform) {
    switch (uniform) {
        case CharacterUniformId::Uniform2: return "u2";
        case CharacterUniformId::Uniform3: return "u3";
        default: return "u1";
    }
}

// The named skin of the figure's data, or null with one line naming the figure and the skin.
std::shared_ptr<engine::Skin> FindSkin(const engine::Skeleton& skeleton, const std::string& name, const char* caller) {
    std::shared_ptr<engine::Skin> skin = skeleton.FindSkin(name);
    if (!skin) LOG(caller).Error("{0} has no skin \"{1}\"", skeleton.label, name);
    return skin;
}

}  // namespace

std::string CharacterSkinUtils::GetCharacterSkinText(CharacterId id) {
    // Only the enum name is put in upper case; the suffix keeps its own case, as in BERTAx.
    return Upper(engine::EnumName(id)) + CharacterAttributes::GetSkinSuffix(id);
}

std::string CharacterSkinUtils::GetLootSkinText(LootTypeId loot) { return "loot" + engine::EnumName(loot); }

std::string CharacterSkinUtils::GetJobSkinText(CharacterJobId job) {
    switch (job) {
        case CharacterJobId::Doctor: return "DOCTOR";
        case CharacterJobId::Nurse: return "NURSE";
        case CharacterJobId::Surgeon: return "SURGEON";
        default: return "DEFAULT";
    }
}

std::string CharacterSkinUtils::GetUniformSkinName(CharacterUniformId uniform) {
    // Adding 1 to the pointer skips the leading "u": "u2" becomes "2", which gives "uniform2".
    // UniformSuffix must therefore keep its one-letter prefix.
    return std::string("uniform") + (UniformSuffix(uniform) + 1);
}

std::string CharacterSkinUtils::GetBreastSkinName(std::string_view baseSkinId, CharacterUniformId uniform) {
    const bool male = baseSkinId == "figure-big2" || baseSkinId == "figure-big3";
    return std::string("breast-") + (male ? "male-" : "female-") + UniformSuffix(uniform);
}

void CharacterSkinUtils::SetCharacterSkin(engine::Skeleton& skeleton, CharacterId id) {
    skeleton.SetSkin(GetCharacterSkinString(id));
}

void CharacterSkinUtils::SetVehicleSkin(engine::Skeleton& skeleton, const VehicleSkinData& data) {
    std::shared_ptr<engine::Skin> skin = FindSkin(skeleton, GetCharacterSkinString(data.characterId), "SetVehicleSkin");
    if (!skin) return;
    if (data.lootTypeId != LootTypeId::None) {
        // The loot goes into the character's skin, not the other way round, so loot entries win
        // where slot and name are equal.
        if (auto loot = FindSkin(skeleton, GetLootSkinText(data.lootTypeId), "SetVehicleSkin")) MergeSkins(*loot, *skin);
    }
    skeleton.SetSkin(skin);
}

void CharacterSkinUtils::SetDriverSkin(engine::SkeletonAnimation& skeletonAnimation, const CharacterSkinData& data,
                                       std::string_view baseSkinId) {
    // Initialize has to succeed before skeleton() is dereferenced on the next line.
    if (!skeletonAnimation.Initialize()) return;
    engine::Skeleton& skeleton = *skeletonAnimation.skeleton();
    std::shared_ptr<engine::Skin> skin = FindSkin(skeleton, std::string(baseSkinId), "SetDriverSkin");
    if (!skin) return;
    // For "figure-big2" and Uniform2 the parts are "uniform2" and "breast-male-u2". They are
    // merged in this order, so the breast piece wins over the uniform on an equal slot and name.
    for (const std::string& name : {GetUniformSkinName(data.uniform), GetBreastSkinName(baseSkinId, data.uniform)}) {
        if (auto part = FindSkin(skeleton, name, "SetDriverSkin")) MergeSkins(*part, *skin);
    }
    skeleton.SetSkin(skin);
}

void CharacterSkinUtils::MergeSkins(const engine::Skin& skin, engine::Skin& merged) {
    // A skin has nothing to add to itself, and skipping that case keeps AddSkin from reading the
    // entries it is writing.
    if (&skin != &merged) merged.AddSkin(skin);
}

}  // namespace kelvaro
