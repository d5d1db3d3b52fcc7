/*
 * Poses skeletons by hand, without components or playback, and checks bone transforms, quads,
 * skins and the return to the setup pose. A test changes bones, slots or the skin, calls
 * UpdateWorldTransform where positions matter, and then reads the result. Skeletons made from the
 * test figure share its data, skins included, while their pose is their own; the fixture reloads
 * that data after a World reset so that a skin changed in one test does not reach another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonQuads.h"
#include "platform/skeleton/SkeletonTestFigure.h"

using namespace engine;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Gives an empty string for an empty slot, so tests can compare without checking for null. The
// slot must exist in the figure, because its index is used directly.
std::string ImageOf(const Skeleton& s, const char* slot) {
    const Attachment* a = s.slots()[static_cast<std::size_t>(s.data().FindSlotIndex(slot))].attachment();
    return a ? a->image : "";
}

class SkeletonPose : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        // Has to follow the reset, which drops the cached data; loaded earlier, it would be a
        // different object from the one a later LoadCop returns.
        data = skeleton_test::LoadCop();
        ASSERT_TRUE(data);
    }
    void TearDown() override { World::Get().Reset(); }
    std::shared_ptr<const SkeletonData> data;
};

TEST_F(SkeletonPose, WorldTransformsFollowTheHierarchyAndMirrorOnX) {
    Skeleton s(data);
    s.UpdateWorldTransform();
    const Bone& arm = *s.FindBone("arm");
    ExpectNear(arm.worldPosition(), {0.5f, 2.3f}, "arm");
    EXPECT_NEAR(arm.worldRotation(), -90.0f, 1e-3f);
    ExpectNear(s.FindBone("head")->worldPosition(), {0.0f, 2.5f}, "head");

    // The torso's origin is at (0, 1.5) and the head sits 1 above it; a quarter turn swings that
    // offset to (-1, 0), hence (-1, 1.5). The arm's own -90 degrees and the torso's 90 add up to
    // 0.
    s.FindBone("torso")->rotation = 90.0f;  // the arm and head swing with their parent
    // Local changes reach the world values through this call, so it comes before the reads. The
    // arm reference stays valid and shows the new values.
    s.UpdateWorldTransform();
    ExpectNear(s.FindBone("head")->worldPosition(), {-1.0f, 1.5f}, "head after torso turn");
    EXPECT_NEAR(arm.worldRotation(), 0.0f, 1e-3f);

    s.SetToSetupPose();
    s.SetFlipX(true);
    s.SetFlipX(true);  // mirroring is a state, not a toggle
    s.UpdateWorldTransform();
    EXPECT_TRUE(s.flipX());
    ExpectNear(arm.worldPosition(), {-0.5f, 2.3f}, "mirrored arm");
    s.SetFlipX(false);
    s.UpdateWorldTransform();
    ExpectNear(arm.worldPosition(), {0.5f, 2.3f}, "unmirrored arm");
}

TEST_F(SkeletonPose, QuadsComeInDrawOrderWithCornersUvsAndColour) {
    Skeleton s(data);
    s.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
    s.UpdateWorldTransform();
    std::vector<SkeletonQuad> quads;
    // The matrix shifts the whole figure 10 to the right, so the head's left edge at -0.4 becomes
    // 9.6.
    CollectSkeletonQuads(s, Matrix2D::TRS({10.0f, 0.0f}, 0.0f, {1.0f, 1.0f}), quads);

    std::vector<std::string> order;
    for (const auto& q : quads) order.push_back(q.attachment->name);
    EXPECT_EQ(order, (std::vector<std::string>{"body", "arm", "head", "eyes-open"}));  // the helmet slot is empty

    const SkeletonQuad& head = quads[2];
    ExpectNear(head.positions[0], {9.6f, 2.1f}, "head bottom-left");
    ExpectNear(head.positions[2], {10.4f, 2.9f}, "head top-right");
    // Corners start at the bottom left and run counter-clockwise, while v grows downwards in the
    // image: the bottom corner has v 0.5 and the top one 0.
    ExpectNear(head.uvs[0], {0.0f, 0.5f}, "head uv bottom-left");
    ExpectNear(head.uvs[2], {0.5f, 0.0f}, "head uv top-right");
    EXPECT_FLOAT_EQ(head.color.a, 0.5f);

    const SkeletonQuad& arm = quads[1];  // the arm bone points down
    // In the bone's space this corner is (0, -0.1). Turned by -90 degrees it becomes (-0.1, 0),
    // and the bone at (10.5, 2.3) puts it at (10.4, 2.3).
    ExpectNear(arm.positions[0], {10.4f, 2.3f}, "arm bottom-left");
    ExpectNear(arm.positions[1], {10.4f, 1.7f}, "arm bottom-right");

    s.FindSlot("arm")->color.a = 0.0f;  // fully transparent slots are not drawn
    quads.clear();
    CollectSkeletonQuads(s, Matrix2D{}, quads);
    EXPECT_EQ(quads.size(), 3u);
}

TEST_F(SkeletonPose, ChangingSkinKeepsNamesFallsBackToDefaultAndShowsNewParts) {
    Skeleton s(data);
    EXPECT_EQ(ImageOf(s, "helmet"), "");

    ASSERT_TRUE(s.SetAttachment("eyes", "eyes-closed"));
    // Changing skin looks the slots' attachments up again, first in the new skin and then in the
    // default one, while the eyes keep the name chosen above.
    ASSERT_TRUE(s.SetSkin("charPAMx"));
    EXPECT_EQ(ImageOf(s, "head"), "art/pam/head");
    EXPECT_EQ(ImageOf(s, "body"), "art/cop/body");  // from the default skin
    EXPECT_EQ(s.FindSlot("eyes")->attachmentName(), "eyes-closed");  // the slot's current name is kept

    ASSERT_TRUE(s.SetSkin("helmetGold"));
    EXPECT_EQ(ImageOf(s, "helmet"), "art/helmet/gold");  // only this skin has a helmet
    EXPECT_EQ(ImageOf(s, "head"), "art/cop/head");

    ASSERT_TRUE(s.SetSkin("charPAMx"));
    // Neither this skin nor the default one has a helmet, so the slot empties instead of keeping
    // the gold one.
    EXPECT_EQ(ImageOf(s, "helmet"), "");
}

TEST_F(SkeletonPose, UnknownSkinWarnsOnceNamingFigureAndSkinAndChangesNothing) {
    Skeleton s(data);
    s.label = "Station/Cell1/Crook";
    // Starts from a skin other than the default, so that a failed change falling back to the
    // default would be noticed. The capture opens afterwards and counts the failing call alone.
    s.SetSkin("charPAMx");
    LogCapture log;
    EXPECT_FALSE(s.SetSkin("charNOBODYx"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[Skeleton::SetSkin] Figure Station/Cell1/Crook has no skin named \"charNOBODYx\""));
    EXPECT_EQ(s.skin()->name(), "charPAMx");
    EXPECT_EQ(ImageOf(s, "head"), "art/pam/head");
}

TEST_F(SkeletonPose, MergedSkinPersistsForLaterFiguresOfTheSameData) {
    Skeleton first(data);
    first.SetSkin("charPAMx");
    // This is the skin object held by the shared data, not a copy, so merging into it changes what
    // other skeletons of the same data will wear.
    const std::shared_ptr<Skin> pam = first.FindSkin("charPAMx");
    pam->AddSkin(*first.FindSkin("uniform2"));
    pam->AddSkin(*first.FindSkin("helmetGold"));
    EXPECT_EQ(ImageOf(first, "helmet"), "");  // slots change when the skin is set again
    // Setting the same skin again must not be skipped as no change: this call is what makes the
    // slots pick up the merged parts.
    first.SetSkin(first.skin());
    EXPECT_EQ(ImageOf(first, "helmet"), "art/helmet/gold");

    Skeleton later(skeleton_test::LoadCop());
    later.SetSkin("charPAMx");
    EXPECT_EQ(ImageOf(later, "head"), "art/pam/head");
    EXPECT_EQ(ImageOf(later, "body"), "art/uniform2/body");
    EXPECT_EQ(ImageOf(later, "helmet"), "art/helmet/gold");
    // The parts merged in stay separate skins too.
    EXPECT_EQ(data->FindSkin("uniform2")->attachmentCount(), 1u);
}

TEST(SkeletonSkin, AddSkinReplacesSameKeysAndKeepsTheRest) {
    auto att = [](const char* image) {
        auto a = std::make_shared<Attachment>();
        a->image = image;
        return std::shared_ptr<const Attachment>(a);
    };
    Skin body("body");
    body.SetAttachment(0, "head", att("old-head"));
    body.SetAttachment(1, "hand", att("hand"));
    Skin hat("hat");
    hat.SetAttachment(0, "head", att("new-head"));
    hat.SetAttachment(2, "hat", att("hat"));

    // Entries match on slot and name together: (0, "head") is replaced, (1, "hand") stays and (2,
    // "hat") is added, which makes three.
    body.AddSkin(hat);
    body.AddSkin(body);  // merging into itself changes nothing
    EXPECT_EQ(body.attachmentCount(), 3u);
    EXPECT_EQ(body.GetAttachment(0, "head")->image, "new-head");
    EXPECT_EQ(body.GetAttachment(1, "hand")->image, "hand");
    EXPECT_EQ(body.GetAttachment(2, "hat")->image, "hat");
    EXPECT_EQ(body.GetAttachment(2, "head"), nullptr);
    // A negative slot, such as the index of a name that was not found, gives null instead of
    // reading outside the list.
    EXPECT_EQ(body.GetAttachment(-1, "head"), nullptr);
    EXPECT_EQ(hat.attachmentCount(), 2u);
}

TEST_F(SkeletonPose, SetupPoseRestoresBonesAndSlotsSeparately) {
    Skeleton s(data);
    s.FindBone("hip")->y = 7.0f;
    s.FindSlot("body")->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // An empty name clears the slot.
    s.SetAttachment("eyes", "");
    EXPECT_EQ(s.FindSlot("eyes")->attachment(), nullptr);

    s.SetBonesToSetupPose();
    EXPECT_FLOAT_EQ(s.FindBone("hip")->y, 1.0f);
    // The slot keeps its changed colour, since resetting the bones leaves slots alone; the slot
    // reset below brings back colour and attachment.
    EXPECT_EQ(s.FindSlot("body")->color, Color(0.0f, 0.0f, 0.0f, 1.0f));

    s.SetSlotsToSetupPose();
    EXPECT_EQ(s.FindSlot("body")->color, Color::White());
    EXPECT_EQ(s.FindSlot("eyes")->attachmentName(), "eyes-open");
    ASSERT_NE(s.FindSlot("eyes")->attachment(), nullptr);
}

}  // namespace
