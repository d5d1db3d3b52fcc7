/*
 * Runs figure components through whole world frames and checks the playback, pose and quads they
 * end up with. Figures come from the Figure helper or from a scene text, frames advance the World
 * by a fixed 1/60 s, and the tests then read track times, bones and quads back. The World is the
 * shared state, so it is reset around each test and no figure leaks into the next one's live
 * count. Expected track times are frames / 60 times the figure's timeScale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/SceneLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonTestFigure.h"

using namespace engine;

namespace {

class SkeletonAnimationComponent : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().RunFrame(1.0f / 60.0f);
    }
    // The fields are filled in before Initialize, which builds the skeleton and starts the
    // animation from them. Its result is not checked here, so the helper also serves figures whose
    // data cannot be read. Being static, it can be called from a listener that captures no
    // fixture.
    template <class T = SkeletonAnimation>
    static T* Figure(const char* name, const char* animation = "lean",
                     const std::string& path = skeleton_test::CopPath()) {
        GameObject* g = GameObject::Create(name);
        T* f = g->AddComponent<T>();
        f->dataPath = path;
        f->initialAnimation = animation;
        f->Initialize();
        return f;
    }
};

TEST_F(SkeletonAnimationComponent, EveryLiveFigureAdvancesOncePerFrame) {
    SkeletonAnimation* plain = Figure("Plain");
    SkeletonAnimation* fast = Figure("Fast");
    // Doubles the step: 30 frames of 1/60 s give 30 / 60 * 2 = 1.0 s of track time, against 0.5 s
    // for the plain figure.
    fast->timeScale = 2.0f;
    SkeletonGraphic* ui = Figure<SkeletonGraphic>("Interface");
    SkeletonAnimation* disabled = Figure("Disabled");
    disabled->SetEnabled(false);
    SkeletonAnimation* hidden = Figure("Hidden");
    hidden->gameObject()->SetActive(false);
    // Plain, Fast and Interface count; a disabled component and one on an inactive object both
    // drop out, although they were initialised first and still hold a track entry at time 0.
    EXPECT_EQ(SkeletonFigure::LiveCount(), 3u);

    Frames(30);
    EXPECT_NEAR(plain->animationState()->GetCurrent(0)->trackTime, 0.5f, 1e-4f);
    EXPECT_NEAR(fast->animationState()->GetCurrent(0)->trackTime, 1.0f, 1e-4f);
    EXPECT_NEAR(ui->animationState()->GetCurrent(0)->trackTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(disabled->animationState()->GetCurrent(0)->trackTime, 0.0f);
    EXPECT_FLOAT_EQ(hidden->animationState()->GetCurrent(0)->trackTime, 0.0f);
    EXPECT_NEAR(plain->skeleton()->FindBone("torso")->rotation, 40.0f, 1e-4f);  // posed, not just advanced

    // Time spent disabled is not caught up: the 30 earlier frames are lost and 6 new ones give 6 /
    // 60 = 0.1 s.
    disabled->SetEnabled(true);
    Frames(6);
    EXPECT_NEAR(disabled->animationState()->GetCurrent(0)->trackTime, 0.1f, 1e-4f);
}

TEST_F(SkeletonAnimationComponent, InitialiseKeepsWhatExistsAndOverwriteResetsToSetUp) {
    GameObject* g = GameObject::Create("Officer");
    auto* f = g->AddComponent<SkeletonAnimation>();
    f->dataPath = skeleton_test::CopPath();
    f->initialSkinName = "charPAMx";
    f->initialAnimation = "lean";
    ASSERT_TRUE(f->Initialize());
    EXPECT_NEAR(f->skeleton()->FindBone("torso")->rotation, 40.0f, 1e-4f);  // posed at once
    // Kept to show later that overwriting resets these same two objects in place, so pointers held
    // by callers stay good.
    Skeleton* skeleton = f->skeleton();
    AnimationState* state = f->animationState();

    // Moves time, mirroring, skin and animation away from their initial values, so that the
    // overwrite below has something to undo in each.
    Frames(10);
    skeleton->SetFlipX(true);
    skeleton->SetSkin("helmetGold");
    state->SetAnimation(0, "bend", true);
    ASSERT_TRUE(f->Initialize());  // already there: nothing changes
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "bend");

    ASSERT_TRUE(f->Initialize(true));
    EXPECT_EQ(f->skeleton(), skeleton);
    EXPECT_EQ(f->animationState(), state);
    EXPECT_FALSE(skeleton->flipX());
    EXPECT_EQ(skeleton->skin()->name(), "charPAMx");
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "lean");
    EXPECT_FLOAT_EQ(state->GetCurrent(0)->trackTime, 0.0f);
    // The restart is a hard cut: "lean" does not blend out of the "bend" it replaced.
    EXPECT_FALSE(state->GetCurrent(0)->mixingFrom());
}

TEST_F(SkeletonAnimationComponent, ListenersMayReinitialiseOrDestroyFiguresDuringThePhase) {
    SkeletonAnimation* reinit = Figure("Reinit", "wave");
    // Figure has already started the wave, so the changed loop flag needs an overwriting
    // Initialize to reach the track. The listener belongs to the track entry and is therefore
    // attached after that restart, to the entry that will really play.
    reinit->loop = false;
    reinit->Initialize(true);
    reinit->animationState()->GetCurrent(0)->OnComplete([reinit](TrackEntry&) { reinit->Initialize(true); });

    SkeletonAnimation* deferred = Figure("Deferred", "wave");
    // Subscribes on the animation state rather than on one entry, and requests destruction from
    // inside the update of the very figure that is to go.
    deferred->animationState()->onComplete.Subscribe(
        [deferred](TrackEntry&) { GameObject::Destroy(deferred->gameObject()); });

    SkeletonAnimation* immediate = Figure("Immediate", "wave");
    // A Ref reads as false once its object is gone, so it can be tested after the destruction,
    // when the raw pointer must no longer be used.
    const Ref<GameObject> immediateObject(immediate->gameObject());
    Ref<SkeletonAnimation> spawned;
    // The harshest case: the live figures change both ways in the middle of the phase, one added
    // and the one being updated destroyed at once.
    immediate->animationState()->onComplete.Subscribe([immediate, &spawned](TrackEntry&) {
        spawned = Figure("Spawned", "lean");
        World::Get().DestroyImmediate(immediate->gameObject());
    });
    const Ref<GameObject> deferredObject(deferred->gameObject());

    Frames(40);  // the wave completes at 0.5 s
    EXPECT_FALSE(deferredObject);
    EXPECT_FALSE(immediateObject);
    ASSERT_TRUE(spawned);
    EXPECT_GT(spawned->animationState()->GetCurrent(0)->trackTime, 0.0f);  // joined the next frames
    ASSERT_TRUE(reinit->animationState()->GetCurrent(0));
    EXPECT_EQ(reinit->animationState()->GetCurrent(0)->animationName(), "wave");
    // 40 frames are about 0.67 s; restarting at 0.5 s leaves roughly 0.17 s on the track, whereas
    // an entry that had simply run on would be past 0.5.
    EXPECT_LT(reinit->animationState()->GetCurrent(0)->trackTime, 0.5f);  // started over
}

TEST_F(SkeletonAnimationComponent, MissingDataLogsOnceAndTheFiguresStayEmpty) {
    // Capturing has to start before the figures are made, because the messages come out during
    // Initialize.
    LogCapture log;
    SkeletonAnimation* a = Figure("A", "lean", "skeletons/Missing");
    SkeletonAnimation* b = Figure("B", "lean", "skeletons/Missing");
    SkeletonAnimation* none = Figure("Nameless", "lean", "");
    EXPECT_FALSE(a->IsValid());
    EXPECT_FALSE(b->IsValid());
    EXPECT_FALSE(none->IsValid());
    // Two figures ask for the same missing file and share one line; an empty path is reported
    // separately, under the object's name.
    EXPECT_EQ(log.Count("Cannot read figure file skeletons/Missing"), 1u);
    EXPECT_TRUE(log.Contains("[SkeletonAnimation::Initialize] Nameless names no figure data"));
    Frames(3);
    std::vector<SkeletonQuad> quads;
    a->CollectQuads(quads);
    EXPECT_TRUE(quads.empty());
}

TEST_F(SkeletonAnimationComponent, QuadsAreInTheObjectsSpace) {
    // With no animation the figure stays in its setup pose. The quads are body, arm, head and
    // eyes, so index 2 is the head: its corner lies at (-0.4, 2.1) in the figure, and the object
    // at (3, 1) moves it to (2.6, 3.1).
    SkeletonAnimation* f = Figure("Placed", "");
    f->transform()->SetLocalPosition({3.0f, 1.0f, 0.0f});
    std::vector<SkeletonQuad> quads;
    f->CollectQuads(quads);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_NEAR(quads[2].positions[0].x, 2.6f, 1e-4f);  // head bottom-left, 0.4 left of the object
    EXPECT_NEAR(quads[2].positions[0].y, 3.1f, 1e-4f);

    f->skeleton()->SetFlipX(true);
    Frames(1);
    quads.clear();
    f->CollectQuads(quads);
    // Unmirrored, this corner lies 0.4 to the right of the object, at 3.4; mirrored it lands at
    // 2.6.
    EXPECT_NEAR(quads[1].positions[0].x, 3.0f - 0.4f, 1e-4f);  // the arm hangs on the other side
}

TEST_F(SkeletonAnimationComponent, SceneDocumentsPlaceFiguresThatWakeDressedAndPlaying) {
    LogCapture log;
    const std::string path = skeleton_test::CopPath();
    // The path is spliced into the JSON between raw strings as it is, so it must not contain
    // characters that JSON would need escaped, such as a backslash.
    const auto roots = SceneLoader::LoadText(R"({"objects": [
        {"name": "Officer", "components": [{"type": "SkeletonAnimation", "fields": {
            "dataPath": ")" + path + R"(", "initialSkinName": "charPAMx", "initialAnimation": "wave",
            "loop": false, "timeScale": 0.5, "sortingLayer": "Foreground", "sortingOrder": 3}}]},
        {"name": "Poster", "components": [{"type": "SkeletonGraphic", "fields": {
            "dataPath": ")" + path + R"(", "initialAnimation": "blink"}}]}
    ]})",
                                             "scenes/Figures.json");
    ASSERT_EQ(roots.size(), 2u);
    // The streamed message is evaluated only when the assertion fails, so lines()[0] is read only
    // if there is a line.
    ASSERT_TRUE(log.lines().empty()) << log.lines()[0].text;
    auto* officer = roots[0]->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(officer && officer->IsValid());
    EXPECT_EQ(officer->skeleton()->skin()->name(), "charPAMx");
    EXPECT_FALSE(officer->animationState()->GetCurrent(0)->loop);
    EXPECT_EQ(officer->sortingLayerName(), "Foreground");
    EXPECT_EQ(officer->sortingOrder, 3);
    auto* poster = roots[1]->GetComponent<SkeletonGraphic>();
    ASSERT_TRUE(poster && poster->IsValid());

    Frames(6);
    // At timeScale 0.5 six frames give 6 / 60 * 0.5 = 0.05 s, which shows that the field from the
    // document reached playback.
    EXPECT_NEAR(officer->animationState()->GetCurrent(0)->trackTime, 0.05f, 1e-4f);
    EXPECT_EQ(poster->animationState()->GetCurrent(0)->animationName(), "blink");
}

}  // namespace
