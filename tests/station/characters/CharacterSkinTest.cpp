/*
 * Covers how character attributes turn into skin names and how those skins are put on skeletons.
 * The first tests compare names, body atlases, loot and character lists with fixed tables and need
 * no figure. The dressing tests load skeletons by body name, apply a skin operation and compare
 * the attachment a slot shows with the one stored in a named skin. Skins belong to skeleton data
 * that figures of one body share, so a merge made through one figure is visible on the next, and
 * the world is reset around each dressing test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "core/ids/CharacterAttributes.h"
#include "station/characters/CharacterSkinUtils.h"

using namespace kelvaro;
using engine::SkeletonAnimation;

namespace {

// A skin name is "char", the name in capitals and a suffix that depends on the character: Gisela
// gives "charGISELAx" and Gerd "charGERDy". Values outside the enum print their number instead of
// a name, so 16 becomes "char16y".
TEST(CharacterSkinNames, CharacterAndLootSkinsFollowTheAttributeTable) {
    struct Case {
        CharacterId id;
        const char* skin;
        AtlasTypeId atlas;
        LootTypeId loot;
    };
    const Case cases[] = {
        {CharacterId::Gisela, "charGISELAx", AtlasTypeId::RegularCrookFemale, LootTypeId::Paintings},
        {CharacterId::Gerd, "charGERDy", AtlasTypeId::RegularCrookMale, LootTypeId::Goldbars},
        {CharacterId::None, "charNONEy", AtlasTypeId::None, LootTypeId::None},
        {CharacterId::Berta, "charBERTAx", AtlasTypeId::BigCop, LootTypeId::None},
        {CharacterId::Tim, "charTIMy", AtlasTypeId::TallCop, LootTypeId::None},
        {CharacterId::Gustav, "charGUSTAVy", AtlasTypeId::BigCrook, LootTypeId::Donuts},
        {CharacterId::Garry, "charGARRYy", AtlasTypeId::BossCrook, LootTypeId::Dollars},
        // Past the last character: no body, no loot, the male suffix.
        {static_cast<CharacterId>(16), "char16y", AtlasTypeId::None, LootTypeId::None},
        {static_cast<CharacterId>(-1), "char-1y", AtlasTypeId::None, LootTypeId::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        EXPECT_EQ(CharacterSkinUtils::GetCharacterSkinString(c.id), c.skin);
        // The vehicle text is the same name without its prefix, for example "GISELAx", so putting
        // "char" back must give the full skin name.
        EXPECT_EQ("char" + CharacterSkinUtils::GetVehicleSkinText(c.id), c.skin);
        EXPECT_EQ(CharacterAttributes::GetAtlasTypeId(c.id), c.atlas);
        EXPECT_EQ(CharacterAttributes::GetLootTypeId(c.id), c.loot);
    }
    EXPECT_EQ(CharacterSkinUtils::GetLootSkinText(LootTypeId::Donuts), "lootDonuts");
    EXPECT_EQ(CharacterSkinUtils::GetLootSkinText(LootTypeId::Goldbars), "lootGoldbars");
    EXPECT_EQ(CharacterSkinUtils::GetJobSkinText(CharacterJobId::Nurse), "NURSE");
    // A job value without a name of its own falls back to "DEFAULT".
    EXPECT_EQ(CharacterSkinUtils::GetJobSkinText(static_cast<CharacterJobId>(9)), "DEFAULT");
}

// The chest piece combines the build, read from the base skin's name, with the uniform number. Of
// the bases listed, "figure-big2" and "figure-big3" give the male piece, while "figure-big4",
// "figure-regular1" and an empty name give the female one. Uniform None counts as uniform 1 in
// both names.
TEST(CharacterSkinNames, DriversWearTheUniformAndTheChestPieceOfTheirBuild) {
    struct Case {
        const char* base;
        CharacterUniformId uniform;
        const char* uniformSkin;
        const char* breastSkin;
    };
    const Case cases[] = {
        {"figure-big3", CharacterUniformId::Uniform2, "uniform2", "breast-male-u2"},
        {"figure-big2", CharacterUniformId::Uniform3, "uniform3", "breast-male-u3"},
        {"figure-regular1", CharacterUniformId::Uniform1, "uniform1", "breast-female-u1"},
        {"figure-big4", CharacterUniformId::Uniform2, "uniform2", "breast-female-u2"},
        {"", CharacterUniformId::None, "uniform1", "breast-female-u1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(CharacterSkinUtils::GetUniformSkinName(c.uniform), c.uniformSkin);
        EXPECT_EQ(CharacterSkinUtils::GetBreastSkinName(c.base, c.uniform), c.breastSkin);
    }
}

// Comparing whole vectors fixes the order as well as the members, so inserting or moving a
// character in a list breaks this test.
TEST(CharacterLists, HoldTheOfficersAndCrooksInOrder) {
    using C = CharacterId;
    EXPECT_EQ(CharacterAttributes::COPS, (std::vector<C>{C::Berta, C::Brock, C::Pam, C::Parker, C::Paul, C::Pedro,
                                                         C::Petra, C::Pina, C::Polly, C::Tim}));
    EXPECT_EQ(CharacterAttributes::COPS_REGULAR,
              (std::vector<C>{C::Pam, C::Parker, C::Paul, C::Pedro, C::Petra, C::Pina, C::Polly}));
    EXPECT_EQ(CharacterAttributes::GANGSTERS, (std::vector<C>{C::Gustav, C::Garry, C::Gisela, C::Gerd, C::Guy}));
    // Ties the lists to the attribute table: a new officer needs one of the three cop bodies and
    // no loot, and a new crook needs some loot.
    for (CharacterId cop : CharacterAttributes::COPS) {
        const AtlasTypeId atlas = CharacterAttributes::GetAtlasTypeId(cop);
        EXPECT_TRUE(atlas == AtlasTypeId::RegularCop || atlas == AtlasTypeId::BigCop || atlas == AtlasTypeId::TallCop);
        EXPECT_EQ(CharacterAttributes::GetLootTypeId(cop), LootTypeId::None);
    }
    for (CharacterId crook : CharacterAttributes::GANGSTERS) {
        EXPECT_NE(CharacterAttributes::GetLootTypeId(crook), LootTypeId::None);
    }
}

// Dressing real figures of the game: what the skin operations merge shows on the figure.
class CharacterSkinDressing : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }

    // Initialize is called here so that the skeleton can be used before a frame has run. The check
    // is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    static SkeletonAnimation* Figure(const std::string& body) {
        auto* f = engine::GameObject::Create(body)->AddComponent<SkeletonAnimation>();
        f->dataPath = "skeletons/" + body;
        EXPECT_TRUE(f->Initialize());
        return f;
    }
    // The slot must exist on the figure, as the lookup is dereferenced at once; the result is null
    // when the slot shows nothing.
    static const engine::Attachment* Shown(SkeletonAnimation* f, const char* slot) {
        return f->skeleton()->FindSlot(slot)->attachment();
    }
    // Returns the stored attachment itself, so comparing it with Shown tests identity and not just
    // equal looks. An unknown skin gives null. The pointer is not owning and must not outlive the
    // skeleton data.
    static const engine::Attachment* In(SkeletonAnimation* f, const char* skin, const char* slot, const char* name) {
        auto s = f->skeleton()->FindSkin(skin);
        if (!s) return nullptr;
        return s->GetAttachment(f->skeleton()->data().FindSlotIndex(slot), name).get();
    }
};

// The base skin keeps its own name after the merge, while its torso and detail come from uniform2
// and its breast slot from breast-male-u2, the piece for a "figure-big3" base.
TEST_F(CharacterSkinDressing, DriverSkinMergesUniformAndChestPieceIntoTheBaseForGood) {
    SkeletonAnimation* driver = Figure("BigCop");
    CharacterSkinData data;
    data.uniform = CharacterUniformId::Uniform2;
    CharacterSkinUtils::SetDriverSkin(*driver, data, "figure-big3");
    EXPECT_EQ(driver->skeleton()->skin()->name(), "figure-big3");
    EXPECT_EQ(Shown(driver, "torso"), In(driver, "uniform2", "torso", "torso"));
    EXPECT_EQ(Shown(driver, "detail"), In(driver, "uniform2", "detail", "detail"));
    EXPECT_EQ(Shown(driver, "breast"), In(driver, "breast-male-u2", "breast", "breast"));
    // Shows that the two uniforms really differ on the torso, so that finding the uniform2 one
    // above means something.
    EXPECT_NE(Shown(driver, "torso")->color, In(driver, "uniform1", "torso", "torso")->color);

    // A later figure of the same body finds the base skin already dressed.
    SkeletonAnimation* next = Figure("BigCop");
    // Only SetSkin is called on this figure, yet the uniform shows, because SetDriverSkin wrote
    // into the skin both figures share.
    next->skeleton()->SetSkin("figure-big3");
    EXPECT_EQ(Shown(next, "detail"), In(next, "uniform2", "detail", "detail"));
}

TEST_F(CharacterSkinDressing, VehicleSkinCarriesTheCrooksLoot) {
    SkeletonAnimation* crook = Figure("BigCrook");
    CharacterSkinUtils::SetVehicleSkin(*crook->skeleton(), {CharacterId::Gustav, LootTypeId::Donuts});
    EXPECT_EQ(crook->skeleton()->skin()->name(), "charGUSTAVy");
    crook->animationState()->SetAnimation(0, "lootrun", true);
    // A frame has to run after SetAnimation, since the animation is applied to the skeleton during
    // the update and the loot slot is examined only afterwards.
    engine::World::Get().RunFrame(1.0f / 60.0f);
    ASSERT_NE(Shown(crook, "loot"), nullptr);
    EXPECT_EQ(Shown(crook, "loot"), In(crook, "lootDonuts", "loot", "loot"));

    SkeletonAnimation* plain = Figure("BigCrook");
    CharacterSkinUtils::SetCharacterSkin(*plain->skeleton(), CharacterId::Gustav);
    EXPECT_EQ(plain->skeleton()->skin()->name(), "charGUSTAVy");
}

TEST_F(CharacterSkinDressing, MissingSkinsAreNamedAndLeaveTheFigureAsItWas) {
    engine::LogCapture log;
    SkeletonAnimation* cop = Figure("RegularCop");
    cop->skeleton()->SetSkin("charPAMx");
    // The regular cop's skeleton has no skin for Gustav, so the call stops at the body skin and
    // charPAMx stays on.
    CharacterSkinUtils::SetVehicleSkin(*cop->skeleton(), {CharacterId::Gustav, LootTypeId::Donuts});
    EXPECT_EQ(cop->skeleton()->skin()->name(), "charPAMx");
    EXPECT_TRUE(log.Contains("has no skin \"charGUSTAVy\""));
    // A cop carries no loot: the skin is set and the missing loot reported.
    CharacterSkinUtils::SetVehicleSkin(*cop->skeleton(), {CharacterId::Paul, LootTypeId::Dollars});
    // The body skin is set independently of the loot, so Paul replaces Pam even though the loot
    // lookup fails.
    EXPECT_EQ(cop->skeleton()->skin()->name(), "charPAULy");
    EXPECT_TRUE(log.Contains("has no skin \"lootDollars\""));

    // Without a dataPath this component has no skeleton to dress; SetDriverSkin has to return
    // without touching one and leave the component invalid.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<SkeletonAnimation>();
    CharacterSkinUtils::SetDriverSkin(*empty, CharacterSkinData{}, "figure-big2");
    EXPECT_FALSE(empty->IsValid());
}

TEST_F(CharacterSkinDressing, MergingASkinIntoItselfChangesNothing) {
    SkeletonAnimation* cop = Figure("RegularCop");
    auto skin = cop->skeleton()->FindSkin("charPAMx");
    const std::size_t before = skin->attachmentCount();
    // Source and target are the same skin here, so the merge must cope with writing into the very
    // collection it reads from.
    CharacterSkinUtils::MergeSkins(*skin, *skin);
    EXPECT_EQ(skin->attachmentCount(), before);
    // Attachments are keyed by slot and name. Gold's "hat" in the hat slot meets the entry
    // charPAMx already has, so the merge overwrites it and the count stays the same.
    CharacterSkinUtils::MergeSkins(*cop->skeleton()->FindSkin("Gold"), *skin);
    EXPECT_EQ(skin->attachmentCount(), before);  // the helmet replaces the cap
    EXPECT_EQ(skin->GetAttachment(cop->skeleton()->data().FindSlotIndex("hat"), "hat"),
              cop->skeleton()->FindSkin("Gold")->GetAttachment(cop->skeleton()->data().FindSlotIndex("hat"), "hat"));
}

}  // namespace
