// The ghost's figure files hold every animation its asker plays, load without a complaint, and
// every animation loops without a jump (the asker plays them all looping), the ask lasting as long
// as the asker waits before it reports the search.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "search/GhostItemAskerController.h"

using namespace kelvaro;

namespace {

class GhostFigure : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }
};

// The bones' world transforms and the slots' attachments of the skeleton posed at `time`.
struct Pose {
    std::vector<engine::Matrix2D> bones;
    std::vector<std::string> attachments;
};

Pose PoseAt(engine::Skeleton& skeleton, const engine::Animation& animation, float time) {
    skeleton.BeginPose();
    animation.Apply(skeleton, time);
    skeleton.EndPose();
    skeleton.UpdateWorldTransform();
    Pose pose;
    for (const engine::Bone& bone : skeleton.bones()) pose.bones.push_back(bone.world());
    for (const engine::Slot& slot : skeleton.slots()) pose.attachments.push_back(slot.attachmentName());
    return pose;
}

TEST_F(GhostFigure, HoldsTheAskersAnimationsInBothVariantsAndLoopsThemWithoutAJump) {
    const std::vector<std::string> animations = {
        GhostItemAskerController::ANIMATION_ID_GETTING_ATTENTION, GhostItemAskerController::ANIMATION_ID_ASK,
        GhostItemAskerController::ANIMATION_ID_TICKLE, "idle", "stand", "blink", "fly"};
    for (const char* file : {"skeletons/Ghost", "skeletons/GhostUI"}) {
        SCOPED_TRACE(file);
        engine::LogCapture log;
        auto data = engine::SkeletonDataCache::Load(file);
        ASSERT_TRUE(data);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        EXPECT_TRUE(data->defaultSkin());
        // in canvas units the interface figure is a hundred times larger
        const float unit = std::string(file).ends_with("UI") ? 100.0f : 1.0f;
        engine::Skeleton skeleton(data);
        for (const std::string& name : animations) {
            SCOPED_TRACE(name);
            const engine::Animation* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr);
            ASSERT_GT(animation->duration, 0.0f);
            const Pose start = PoseAt(skeleton, *animation, 0.0f);
            const Pose end = PoseAt(skeleton, *animation, animation->duration);
            for (std::size_t i = 0; i < start.bones.size(); ++i) {
                SCOPED_TRACE(skeleton.bones()[i].data().name);
                EXPECT_NEAR(start.bones[i].tx, end.bones[i].tx, 0.005f * unit);
                EXPECT_NEAR(start.bones[i].ty, end.bones[i].ty, 0.005f * unit);
                EXPECT_NEAR(start.bones[i].a, end.bones[i].a, 0.01f);
                EXPECT_NEAR(start.bones[i].b, end.bones[i].b, 0.01f);
            }
            EXPECT_EQ(start.attachments, end.attachments);
            // the face always shows: eyes and mouth have a picture at every moment
            for (float t = 0.0f; t < animation->duration; t += 0.1f) {
                const Pose pose = PoseAt(skeleton, *animation, t);
                for (const char* slot : {"eyes", "mouth", "body", "hem"}) {
                    EXPECT_FALSE(pose.attachments[data->FindSlotIndex(slot)].empty()) << slot << " at " << t;
                }
            }
        }
        EXPECT_GE(data->AnimationDuration(GhostItemAskerController::ANIMATION_ID_ASK) + 1e-3f,
                  GhostItemAskerController::ASK_DURATION);
    }
}

}  // namespace
