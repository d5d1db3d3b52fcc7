// The figure files of the game's people hold every animation and skin the code asks for, load
// without a complaint, and dress the figures so that merges and outfits show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "core/ids/CharacterAttributes.h"
#include "station/characters/CharacterSkinUtils.h"

using namespace kelvaro;

namespace {

// Animation names that each cop figure file must hold, spelled exactly as the lookup expects them.
// The list applies to three bodies in two variants, so a name added here is demanded of six files
// at once.
const std::vector<std::string> COP_ANIMATIONS = {
    "blink", "walk", "run", "jump-on", "slide", "idle", "wave", "ask", "panic", "tickle", "stand-mask", "run-mask",
    "mask-off", "stand-mask-off", "mask-throw", "climb", "shoot", "lure-level", "lure-up", "cheer", "shock",
    "idle-wave", "idle-flashlight", "stand", "idle-donut", "idle-look", "sit-ring", "sit", "sit-pick-up",
    "sit-hop-off", "idle-scratch", "idle-nosepick", "stand-blink", "hop-in", "jump", "stumble", "catch",
    "radio-pull", "radio-talk", "radio-stand", "donut-run", "run-rear"};
// The counterpart for crooks, checked against four bodies in two variants, so eight files.
const std::vector<std::string> CROOK_ANIMATIONS = {"blink", "walk", "idle", "wave", "tickle", "cheer", "shock",
                                                   "run", "lootrun", "lootrun-frontal", "lootshock", "lootjump",
                                                   "stand"};
// Skins required on top of the characters' own. They are written out as literals rather than built
// through CharacterSkinUtils, so a change in that helper leaves this list as it is.
const std::vector<std::string> COP_MERGES = {
    "Default", "Bronze", "Silver", "Gold", "uniform1", "uniform2", "uniform3", "breast-male-u1", "breast-male-u2",
    "breast-male-u3", "breast-female-u1", "breast-female-u2", "breast-female-u3", "figure-big2", "figure-big3"};
const std::vector<std::string> CROOK_MERGES = {"lootDonuts", "lootDollars", "lootGoldbars", "lootPaintings"};

class CharacterFigureFiles : public ::testing::Test {
protected:
    // The world is shared by the whole process, so it is reset on both sides of a test: nothing
    // left by an earlier test gets in, and nothing stays for the next one.
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }
};

// Collects the skin names of the table rows with the given body, in table order. A body that no
// row uses gives an empty list, which the caller has to check for, since a loop over it would pass
// without testing anything.
std::vector<std::string> CharacterSkinsOf(AtlasTypeId body) {
    std::vector<std::string> out;
    for (const auto& row : CharacterAttributes::Table()) {
        if (row.atlasType == body) out.push_back(CharacterSkinUtils::GetCharacterSkinString(row.id));
    }
    return out;
}

// Seven bodies with two suffixes each make fourteen files. Missing animations and skins are
// reported one by one, while a file that fails to load ends the whole test, because everything
// after it reads the data.
TEST_F(CharacterFigureFiles, EveryBodyHoldsItsAnimationsAndSkinsInBothVariants) {
    struct Case {
        AtlasTypeId body;
        bool cop;
        // Holds only the stem of a family; the numbers -1 to -6 are appended below. Cops leave it
        // empty and so skip that step.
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
        // The empty suffix gives names such as skeletons/RegularCop, the other one
        // skeletons/RegularCopUI.
        for (const char* suffix : {"", "UI"}) {
            const std::string file = "skeletons/" + engine::EnumName(c.body) + suffix;
            SCOPED_TRACE(file);
            // Created anew for each file and before the load, so a logged line is charged to the
            // file that caused it.
            engine::LogCapture log;
            auto data = engine::SkeletonDataCache::Load(file);
            ASSERT_TRUE(data);
            // The message is evaluated only when the expectation fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
            for (const std::string& name : c.cop ? COP_ANIMATIONS : CROOK_ANIMATIONS) {
                EXPECT_TRUE(data->FindAnimation(name)) << "animation " << name;
            }
            std::vector<std::string> skins = CharacterSkinsOf(c.body);
            // This has to come before the merges are appended, as they would make the list
            // non-empty even for a body without characters.
            EXPECT_FALSE(skins.empty());
            for (const std::string& merge : c.cop ? COP_MERGES : CROOK_MERGES) skins.push_back(merge);
            for (const std::string& family : c.wanted) {
                // For charGUSTAVy this asks for charGUSTAVy-1 up to charGUSTAVy-6.
                for (int i = 1; i <= 6; ++i) skins.push_back(family + "-" + std::to_string(i));
            }
            for (const std::string& name : skins) EXPECT_TRUE(data->FindSkin(name)) << "skin " << name;
        }
    }
}

// The names the code builds (helmets, uniforms, chest pieces, loot, line-up families) are skins of
// the figure files that wear them, so a renamed value in the code or the generator shows here.
TEST_F(CharacterFigureFiles, EverySkinNameTheCodeBuildsExists) {
    std::vector<std::string> cop;
    // Names come from the enum itself, so a new helmet value is demanded of the cop files without
    // a change here. None is left out and needs no skin.
    for (const auto& [helmet, name] : engine::EnumEntries<CharacterHelmetId>()) {
        if (helmet != CharacterHelmetId::None) cop.emplace_back(name);
    }
    for (const auto& [uniform, name] : engine::EnumEntries<CharacterUniformId>()) {
        cop.push_back(CharacterSkinUtils::GetUniformSkinName(uniform));
        // A chest piece's name is built from a base skin and a uniform, so each uniform is paired
        // with all three bases. Two pairs that give the same name merely repeat a lookup.
        for (const char* base : {"figure-big2", "figure-big3", "charPAMx"}) {
            cop.push_back(CharacterSkinUtils::GetBreastSkinName(base, uniform));
        }
    }
    std::vector<std::string> crook;
    for (const auto& [loot, name] : engine::EnumEntries<LootTypeId>()) {
        if (loot != LootTypeId::None) crook.push_back(CharacterSkinUtils::GetLootSkinText(loot));
    }
    // Each cop body must hold the complete list, not just the names its own characters use. Only
    // the files without a suffix are loaded here.
    for (const AtlasTypeId body : {AtlasTypeId::RegularCop, AtlasTypeId::BigCop, AtlasTypeId::TallCop}) {
        auto data = engine::SkeletonDataCache::Load("skeletons/" + engine::EnumName(body));
        ASSERT_TRUE(data);
        for (const std::string& name : cop) EXPECT_TRUE(data->FindSkin(name)) << engine::EnumName(body) << ": " << name;
    }
    // Gangsters who share a body repeat the same lookups, which changes nothing in the result.
    for (const CharacterId id : CharacterAttributes::GANGSTERS) {
        const std::string body = engine::EnumName(CharacterAttributes::GetAtlasTypeId(id));
        auto data = engine::SkeletonDataCache::Load("skeletons/" + body);
        ASSERT_TRUE(data) << body;
        for (const std::string& name : crook) EXPECT_TRUE(data->FindSkin(name)) << body << ": " << name;
    }
    for (const auto& [family, name] : engine::EnumEntries<SkinName>()) {
        // Without this flag a family that matches no table row would skip every lookup and pass
        // unnoticed.
        bool found = false;
        for (const auto& row : CharacterAttributes::Table()) {
            if (CharacterSkinUtils::GetCharacterSkinString(row.id) != name) continue;
            auto data = engine::SkeletonDataCache::Load("skeletons/" + engine::EnumName(row.atlasType));
            ASSERT_TRUE(data);
            for (int i = 1; i <= 6; ++i) EXPECT_TRUE(data->FindSkin(std::string(name) + "-" + std::to_string(i))) << name;
            found = true;
        }
        EXPECT_TRUE(found) << "no character wears the line-up family " << name;
    }
}

TEST_F(CharacterFigureFiles, TheTransitionBadgeComesInHoldsAndGoes) {
    engine::LogCapture log;
    auto data = engine::SkeletonDataCache::Load("skeletons/TransitionBadge");
    ASSERT_TRUE(data);
    EXPECT_TRUE(log.lines().empty());
    // The comparison is strict, so a clip of zero length fails too.
    for (const char* name : {"in", "hold", "out"}) EXPECT_GT(data->AnimationDuration(name), 0.0f) << name;
}

// What a child tells apart at a glance: the cap, the shirt, its pattern, the eyewear, the hat.
struct Look {
    // These pointers own nothing, so a Look may be used only while the skeleton data it was read
    // from is still held. Null means that the skin has no such piece.
    const engine::Attachment* hat;
    const engine::Attachment* torso;
    const engine::Attachment* detail;
    const engine::Attachment* glasses;
};

// A skin that is not found gives four nulls instead of a crash. Two such looks count as equal, so
// they fail the difference checks below.
Look LookOf(const engine::SkeletonData& data, const std::string& skinName) {
    const std::shared_ptr<engine::Skin> skin = data.FindSkin(skinName);
    const auto get = [&](const char* slot, const char* name) {
        return skin ? skin->GetAttachment(data.FindSlotIndex(slot), name).get() : nullptr;
    };
    return {get("hat", "hat"), get("torso", "torso"), get("detail", "detail"), get("glasses", "glasses")};
}

// Compares what is drawn, not which object draws it: two attachments at the same region origin
// with the same colour are the same art, and a different tint alone makes them different.
bool SameArt(const engine::Attachment* a, const engine::Attachment* b) {
    // Two absent pieces are the same, while an absent and a present one differ. Past this line
    // both pointers can be read.
    if (!a || !b) return a == b;
    return a->regionX == b->regionX && a->regionY == b->regionY && a->color == b->color;
}

TEST_F(CharacterFigureFiles, HelmetsUniformsAndOutfitsLookDifferent) {
    auto cop = engine::SkeletonDataCache::Load("skeletons/RegularCop");
    ASSERT_TRUE(cop);
    const std::vector<std::string> helmets = {"Default", "Bronze", "Silver", "Gold"};
    for (std::size_t i = 0; i < helmets.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a helmet with itself; four
        // helmets make six pairs.
        for (std::size_t j = i + 1; j < helmets.size(); ++j) {
            EXPECT_FALSE(SameArt(LookOf(*cop, helmets[i]).hat, LookOf(*cop, helmets[j]).hat)) << helmets[i] << helmets[j];
        }
    }
    const std::vector<std::string> uniforms = {"uniform1", "uniform2", "uniform3"};
    for (std::size_t i = 0; i < uniforms.size(); ++i) {
        for (std::size_t j = i + 1; j < uniforms.size(); ++j) {
            const Look a = LookOf(*cop, uniforms[i]);
            const Look b = LookOf(*cop, uniforms[j]);
            // Both the shirt and its pattern must differ; sharing either one fails. Two uniforms
            // without a pattern would share it, as null equals null.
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
                // Each negated comparison adds 0 or 1. Outfits with different hats, where only one
                // has glasses and the rest matches, reach 2 and pass; different hats alone give 1
                // and fail.
                const int differences = !SameArt(a.hat, b.hat) + !SameArt(a.torso, b.torso) +
                                        !SameArt(a.detail, b.detail) + !SameArt(a.glasses, b.glasses);
                EXPECT_GE(differences, 2) << family << " " << i << " and " << j;
            }
        }
    }
}

// Officers are told apart at a glance: two officers of one body type differ in at least two of
// hair (style or colour), headwear and what they wear over the uniform; officers of different body
// types differ by silhouette already.
TEST_F(CharacterFigureFiles, EveryOfficerDiffersFromEveryOtherOfItsBuild) {
    for (std::size_t i = 0; i < CharacterAttributes::COPS.size(); ++i) {
        for (std::size_t j = i + 1; j < CharacterAttributes::COPS.size(); ++j) {
            const CharacterId a = CharacterAttributes::COPS[i];
            const CharacterId b = CharacterAttributes::COPS[j];
            const AtlasTypeId body = CharacterAttributes::GetAtlasTypeId(a);
            // From here on both officers have the same body, so one figure file serves for both.
            if (body != CharacterAttributes::GetAtlasTypeId(b)) continue;
            auto data = engine::SkeletonDataCache::Load("skeletons/" + engine::EnumName(body));
            ASSERT_TRUE(data);
            const auto part = [&](CharacterId id, const char* slot, const char* name) {
                const auto skin = data->FindSkin(CharacterSkinUtils::GetCharacterSkinString(id));
                return skin ? skin->GetAttachment(data->FindSlotIndex(slot), name).get() : nullptr;
            };
            // Front and back hair count as one feature. Officers who differ in both but share hat
            // and gear score 1 and fail. The slot and attachment names for the back hair differ in
            // one letter's case, so keep them as written.
            const bool hair = !SameArt(part(a, "hair", "hair"), part(b, "hair", "hair")) ||
                              !SameArt(part(a, "hairBack", "hairback"), part(b, "hairBack", "hairback"));
            // Two officers who both lack gear count as equal there, so hair and hat must then both
            // differ.
            const int differences = hair + !SameArt(part(a, "hat", "hat"), part(b, "hat", "hat")) +
                                    !SameArt(part(a, "gear", "gear"), part(b, "gear", "gear"));
            EXPECT_GE(differences, 2) << CharacterSkinUtils::GetCharacterSkinString(a) << " and "
                                      << CharacterSkinUtils::GetCharacterSkinString(b);
        }
    }
}

}  // namespace
