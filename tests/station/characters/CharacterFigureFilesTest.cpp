// The figure files of the game's people hold every animation and skin the code asks for, load
// without a complaint, and dress the figures so that merges and outfits show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "station/characters/CharacterAttributes.h"
#include "station/characters/CharacterSkinUtils.h"

using namespace kelvaro;

namespace {

const std::vector<std::string> COP_ANIMATIONS = {
    "blink", "walk", "run", "jump-on", "slide", "idle", "wave", "ask", "panic", "tickle", "stand-mask", "run-mask",
    "mask-off", "stand-mask-off", "mask-throw", "climb", "shoot", "lure-level", "lure-up", "cheer", "shock",
    "idle-wave", "idle-flashlight", "stand", "idle-donut", "idle-look", "sit-ring", "sit", "sit-pick-up",
    "sit-hop-off", "idle-scratch", "idle-nosepick", "stand-blink", "hop-in", "jump", "stumble", "catch",
    "radio-pull", "radio-talk", "radio-stand", "donut-run", "run-rear"};
const std::vector<std::string> CROOK_ANIMATIONS = {"blink", "walk", "idle", "wave", "tickle", "cheer", "shock",
                                                   "run", "lootrun", "lootrun-frontal", "lootshock", "lootjump",
                                                   "stand"};
const std::vector<std::string> COP_MERGES = {
    "Default", "Bronze", "Silver", "Gold", "uniform1", "uniform2", "uniform3", "breast-male-u1", "breast-male-u2",
    "breast-male-u3", "breast-female-u1", "breast-female-u2", "breast-female-u3", "figure-big2", "figure-big3"};
const std::vector<std::string> CROOK_MERGES = {"lootDonuts", "lootDollars", "lootGoldbars", "lootPaintings"};

class CharacterFigureFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }
};

std::vector<std::string> CharacterSkinsOf(AtlasTypeId body) {
    std::vector<std::string> out;
    for (const auto& row : CharacterAttributes::Table()) {
        if (row.atlasType == body) out.push_back(CharacterSkinUtils::GetCharacterSkinString(row.id));
    }
    return out;
}

TEST_F(CharacterFigureFiles, EveryBodyHoldsItsAnimationsAndSkinsInBothVariants) {
    struct Case {
        AtlasTypeId body;
        bool cop;
        std::vector<std::string> wanted;  // outfit families of the line-ups
    };
    const Case cases[] = {
        {AtlasTypeId::RegularCop, true, {}},
        {AtlasTypeId::BigCop, true, {}},
        {AtlasTypeId::TallCop, true, {}},
        {AtlasTypeId::BigCrook, false, {"charGUSTAVy"}},
        {AtlasTypeId::BossCrook, false, {"charGARRYy"}},
        {AtlasTypeId::RegularCrookMale, false, {"charGERDy"}},
        {AtlasTypeId::RegularCrookFemale, false, {"charGISELAx"}},
    };
    for (const Case& c : cases) {
        for (const char* suffix : {"", "UI"}) {
            const std::string file = "skeletons/" + engine::EnumName(c.body) + suffix;
            SCOPED_TRACE(file);
            engine::LogCapture log;
            auto data = engine::SkeletonDataCache::Load(file);
            ASSERT_TRUE(data);
            EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
            for (const std::string& name : c.cop ? COP_ANIMATIONS : CROOK_ANIMATIONS) {
                EXPECT_TRUE(data->FindAnimation(name)) << "animation " << name;
            }
            std::vector<std::string> skins = CharacterSkinsOf(c.body);
            EXPECT_FALSE(skins.empty());
            for (const std::string& merge : c.cop ? COP_MERGES : CROOK_MERGES) skins.push_back(merge);
            for (const std::string& family : c.wanted) {
                for (int i = 1; i <= 6; ++i) skins.push_back(family + "-" + std::to_string(i));
            }
            for (const std::string& name : skins) EXPECT_TRUE(data->FindSkin(name)) << "skin " << name;
        }
    }
}

TEST_F(CharacterFigureFiles, TheTransitionBadgeComesInHoldsAndGoes) {
    engine::LogCapture log;
    auto data = engine::SkeletonDataCache::Load("skeletons/TransitionBadge");
    ASSERT_TRUE(data);
    EXPECT_TRUE(log.lines().empty());
    for (const char* name : {"in", "hold", "out"}) EXPECT_GT(data->AnimationDuration(name), 0.0f) << name;
}

// What a child tells apart at a glance: the cap, the shirt, its pattern, the eyewear, the hat.
struct Look {
    const engine::Attachment* hat;
    const engine::Attachment* torso;
    const engine::Attachment* detail;
    const engine::Attachment* glasses;
};

Look LookOf(const engine::SkeletonData& data, const std::string& skinName) {
    const std::shared_ptr<engine::Skin> skin = data.FindSkin(skinName);
    const auto get = [&](const char* slot, const char* name) {
        return skin ? skin->GetAttachment(data.FindSlotIndex(slot), name).get() : nullptr;
    };
    return {get("hat", "hat"), get("torso", "torso"), get("detail", "detail"), get("glasses", "glasses")};
}

bool SameArt(const engine::Attachment* a, const engine::Attachment* b) {
    if (!a || !b) return a == b;
    return a->regionX == b->regionX && a->regionY == b->regionY && a->color == b->color;
}

TEST_F(CharacterFigureFiles, HelmetsUniformsAndOutfitsLookDifferent) {
    auto cop = engine::SkeletonDataCache::Load("skeletons/RegularCop");
    ASSERT_TRUE(cop);
    const std::vector<std::string> helmets = {"Default", "Bronze", "Silver", "Gold"};
    for (std::size_t i = 0; i < helmets.size(); ++i) {
        for (std::size_t j = i + 1; j < helmets.size(); ++j) {
            EXPECT_FALSE(SameArt(LookOf(*cop, helmets[i]).hat, LookOf(*cop, helmets[j]).hat)) << helmets[i] << helmets[j];
        }
    }
    const std::vector<std::string> uniforms = {"uniform1", "uniform2", "uniform3"};
    for (std::size_t i = 0; i < uniforms.size(); ++i) {
        for (std::size_t j = i + 1; j < uniforms.size(); ++j) {
            const Look a = LookOf(*cop, uniforms[i]);
            const Look b = LookOf(*cop, uniforms[j]);
            EXPECT_FALSE(SameArt(a.torso, b.torso) || SameArt(a.detail, b.detail)) << uniforms[i] << uniforms[j];
        }
    }
    // Every pair of a line-up's outfits differs in at least two of the four features.
    for (const auto& [body, family] : {std::pair{"BigCrook", "charGUSTAVy"}, std::pair{"BossCrook", "charGARRYy"},
                                      std::pair{"RegularCrookFemale", "charGISELAx"},
                                      std::pair{"RegularCrookMale", "charGERDy"}}) {
        auto data = engine::SkeletonDataCache::Load(std::string("skeletons/") + body);
        ASSERT_TRUE(data);
        for (int i = 1; i <= 6; ++i) {
            for (int j = i + 1; j <= 6; ++j) {
                const Look a = LookOf(*data, family + std::string("-") + std::to_string(i));
                const Look b = LookOf(*data, family + std::string("-") + std::to_string(j));
                const int differences = !SameArt(a.hat, b.hat) + !SameArt(a.torso, b.torso) +
                                        !SameArt(a.detail, b.detail) + !SameArt(a.glasses, b.glasses);
                EXPECT_GE(differences, 2) << family << " " << i << " and " << j;
            }
        }
    }
}

}  // namespace
