/*
 * Plays the animations of a small test figure and checks three things: when entries start and end,
 * which events are delivered in which order, and how poses are mixed. Time passes solely through
 * the steps the tests make, so expected times and angles can be worked out by hand. Changing a
 * track queues its events; they reach listeners during the next Update, and Apply then writes the
 * pose to the skeleton. The event log collects lines such as "start:lean", and taking them empties
 * it, so each check sees what is new since the last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonQuads.h"
#include "platform/skeleton/SkeletonTestFigure.h"

using namespace engine;

namespace {

// Some tests call SetUp and TearDown themselves to give each row of a table a new state and a
// clock at zero. TearDown therefore has to cope with being run again on pointers that are already
// empty.
class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        clock = 0.0f;
        data = skeleton_test::LoadCop();
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
        events = std::make_unique<skeleton_test::EventLog>(*state);
    }
    void TearDown() override {
        // The log was built on the state, so it goes first.
        events.reset();
        state.reset();
        World::Get().Reset();
    }

    // Updates and poses in steps, as the skeletons phase does once per frame.
    void Run(float seconds, float step = 0.125f) {
        // The last step is shortened to land on the requested time. The small tolerance keeps
        // rounding in the sum from adding a sliver of a step, which matters for 1/60; the default
        // 0.125 is exact in binary and adds up without error.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) Step(std::min(step, seconds - t));
    }
    void Step(float dt) {
        // Update before Apply, so the pose belongs to the new time. The clock moves last: a
        // listener that read it during Update would see the time before the step.
        state->Update(dt);
        state->Apply(*skeleton);
        clock += dt;
    }
    // The bone's local angle in degrees, set-up pose included. The name must exist in the figure,
    // as the result of the search is not checked.
    float Rotation(const char* bone) { return skeleton->FindBone(bone)->rotation; }

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    std::unique_ptr<skeleton_test::EventLog> events;
    float clock = 0.0f;
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, QueuedEntriesStartInOrderAfterTheirDelays) {
    state->SetAnimation(0, "lean", true);       // a 1 s loop
    state->AddAnimation(0, "wave", false, 0);   // at the end of lean's current loop
    state->AddAnimation(0, "bend", true, 0.25f);  // 0.25 s after wave starts
    std::vector<std::string> timeline;
    for (int i = 0; i < 12; ++i) {
        Step(0.125f);
        for (const std::string& line : events->Take()) {
            char at[16];
            // Lines get the time at the end of the step that delivered them, which is why lean,
            // set at 0, is seen to start at 0.125.
            std::snprintf(at, sizeof at, "%.3f ", static_cast<double>(clock));
            timeline.push_back(at + line);
        }
    }
    // No "complete:wave" appears: wave lasts 0.5 s but bend replaces it after 0.25 s, and an
    // interrupted entry does not count as completed.
    EXPECT_EQ(timeline, (Lines{"0.125 start:lean", "1.000 complete:lean", "1.000 interrupt:lean", "1.000 end:lean",
                               "1.000 start:wave", "1.250 interrupt:wave", "1.250 end:wave", "1.250 start:bend"}));
}

// One row of the table on queueing. Times are in seconds on the test's clock, apart from the
// delay, whose reference point is exactly what the rows are about.
struct QueueCase {
    const char* what;
    const char* first;  // set on track 0 at time 0, or "" for an empty track
    bool firstLoops;
    float queueAt;
    float delay;
    float expectedStart;
};

// Frames of 1/60 s rarely end exactly on a start time, so a start rounded to the frame would miss
// the tolerance. With lean queued over at 2.5 s, for example, the third loop ends at 3.0 s, and
// that is the expected start.
TEST_F(AnimationStateTest, DelayRulesFixTheStartTimeWhateverTheFrameLength) {
    const std::vector<QueueCase> cases = {
        {"after a one-shot ends", "wave", false, 0.0f, 0.0f, 0.5f},
        {"a looping entry ends its current loop first", "lean", true, 2.5f, 0.0f, 3.0f},
        {"a positive delay counts from the previous start", "lean", true, 0.0f, 0.4f, 0.4f},
        {"a delay on an empty track counts from now", "", false, 0.3f, 0.5f, 0.8f},
        {"no delay on an empty track starts at once", "", false, 0.3f, 0.0f, 0.3f},
    };
    for (const QueueCase& c : cases) {
        SetUp();
        if (*c.first) state->SetAnimation(0, c.first, c.firstLoops);
        Run(c.queueAt, 1.0f / 60.0f);
        const auto queued = state->AddAnimation(0, "bend", true, c.delay);
        // Every row runs to 4 s in total. Since bend loops, it is still current then, and the
        // clock minus its track time gives its start: 4.0 - 3.5 = 0.5 in the first row.
        Run(4.0f - c.queueAt, 1.0f / 60.0f);
        ASSERT_EQ(state->GetCurrent(0), queued) << c.what;
        // Time left over in the frame that passes the start carries into the new entry.
        EXPECT_NEAR(clock - queued->trackTime, c.expectedStart, 1e-3f) << c.what;
        TearDown();
    }
}

TEST_F(AnimationStateTest, CompletesAtEveryLoopEndAndEndsOnlyWhenReplaced) {
    state->SetAnimation(0, "lean", true);
    Run(3.5f);
    Lines lines = events->Take();
    // Loop ends at 1, 2 and 3 s fall within the 3.5 s; the half loop left over reports nothing.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "complete:lean"), 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "end:lean"), 0);

    state->SetAnimation(0, "wave", false);
    Step(0.125f);
    EXPECT_EQ(events->Take(), (Lines{"interrupt:lean", "end:lean", "start:wave"}));

    // A one-shot completes once and then holds its last pose.
    Run(2.0f);
    EXPECT_EQ(events->Take(), (Lines{"complete:wave"}));
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "wave");
    EXPECT_NEAR(Rotation("arm"), 0.0f, 1e-4f);  // set-up -90 plus the last key's 90

    state->ClearTrack(0);
    Step(0.125f);
    // Clearing gives an end without an interrupt, since no entry takes over. The arm is back at
    // its set-up angle after this one step, so clearing does not fade.
    EXPECT_EQ(events->Take(), (Lines{"end:wave"}));
    EXPECT_FALSE(state->GetCurrent(0));
    EXPECT_FLOAT_EQ(Rotation("arm"), -90.0f);
}

TEST_F(AnimationStateTest, ListenerMaySetANewAnimationFromInsideComplete) {
    const auto wave = state->SetAnimation(0, "wave", false);
    // The handler changes the very track that is being updated. The events this causes queue up
    // behind the complete, so listeners still see interrupt, end and start in the usual order.
    wave->OnComplete([this](TrackEntry&) { state->SetAnimation(0, "bend", true); });
    // wave completes at 0.5 s, which leaves bend 0.25 s: longer than the default fade.
    Run(0.75f);
    EXPECT_EQ(events->Take(), (Lines{"start:wave", "complete:wave", "interrupt:wave", "end:wave", "start:bend"}));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "bend");
    EXPECT_TRUE(wave->HasEnded());
    EXPECT_NEAR(Rotation("torso"), 80.0f, 1e-3f);  // the fade into bend is over
}

TEST_F(AnimationStateTest, ListenerMayClearTheTrackFromInsideComplete) {
    int completes = 0;
    // Left alone, lean would complete at 1 and 2 s within this run. A single call shows that the
    // clear takes effect at once.
    state->SetAnimation(0, "lean", true)->OnComplete([this, &completes](TrackEntry& e) {
        ++completes;
        state->ClearTrack(e.trackIndex());
    });
    Run(2.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events->Take(), (Lines{"start:lean", "complete:lean", "end:lean"}));
    EXPECT_FALSE(state->GetCurrent(0));
    EXPECT_FLOAT_EQ(Rotation("torso"), 0.0f);
}

TEST_F(AnimationStateTest, ListenerMayResetTheStateAndStartOver) {
    // Reset discards the track without telling its listeners: wave gets neither interrupt nor end,
    // unlike in a replacement. The event log stays connected, as it still hears lean start.
    state->SetAnimation(0, "wave", false)->OnComplete([this](TrackEntry&) {
        state->Reset(data);
        state->SetAnimation(0, "lean", true);
    });
    Run(1.0f);
    EXPECT_EQ(events->Take(), (Lines{"start:wave", "complete:wave", "start:lean"}));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "lean");
}

// Update must notice that a handler has destroyed the state, then return without delivering the
// rest of its queue or touching its members.
TEST_F(AnimationStateTest, ListenerMayDestroyTheState) {
    int calls = 0;
    state->onComplete.Subscribe([this, &calls](TrackEntry&) {
        ++calls;
        // The same order as in TearDown: the log hangs on the state and must be gone before it.
        events.reset();
        state.reset();
    });
    state->SetAnimation(0, "wave", false);
    state->AddAnimation(0, "lean", true);  // its start would be delivered after the complete
    // Calls Update directly, because Step would go on to use the state after the handler has
    // destroyed it.
    state->Update(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(state);
}

TEST_F(AnimationStateTest, EmptyAnimationFadesBackToSetupThenLeavesTheTrackEmpty) {
    state->SetAnimation(0, "lean", true);
    Run(0.5f);
    events->Take();
    // The empty animation has no keys and lasts as long as its fade. Halfway, at 0.25 of 0.5 s,
    // lean's 40 degrees weigh one half, giving 20; at the end the entry completes and removes
    // itself from the track.
    state->SetEmptyAnimation(0, 0.5f);
    Step(0.25f);
    EXPECT_NEAR(Rotation("torso"), 20.0f, 1e-3f);
    EXPECT_TRUE(state->GetCurrent(0)->IsEmptyAnimation());
    Step(0.25f);
    EXPECT_FLOAT_EQ(Rotation("torso"), 0.0f);
    EXPECT_FALSE(state->GetCurrent(0));
    EXPECT_EQ(events->Take(),
              (Lines{"interrupt:lean", "end:lean", "start:<empty>", "complete:<empty>", "end:<empty>"}));

    // Queued after a one-shot, it fades out from the one-shot's end.
    state->SetAnimation(0, "wave", false);
    // A delay of 0 means the end of wave, at 0.5 s. At 0.625 s half of the 0.25 s fade has passed,
    // so the arm is midway between wave's final 0 and the set-up -90.
    state->AddEmptyAnimation(0, 0.25f, 0.0f);
    Run(0.625f);
    EXPECT_NEAR(Rotation("arm"), -45.0f, 1e-3f);
    Run(0.125f);
    EXPECT_FALSE(state->GetCurrent(0));
}

// An empty entry without a fade has no length, so it starts, completes and gives way to the queued
// entry within a single Update. It still gets its full set of events.
TEST_F(AnimationStateTest, ClearToEmptyThenQueueStartsTheQueuedEntryOnTheNextUpdate) {
    state->SetAnimation(0, "lean", true);
    Run(0.5f);
    state->SetEmptyAnimation(0, 0.0f);
    state->AddAnimation(0, "wave", true, 0.0f);
    // Discards lean's start. The events of the two calls above are not lost, as they are delivered
    // by the step that follows.
    events->Take();
    Step(1.0f / 60.0f);
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "wave");
    EXPECT_EQ(events->Take(), (Lines{"interrupt:lean", "end:lean", "start:<empty>", "complete:<empty>",
                                     "interrupt:<empty>", "end:<empty>", "start:wave"}));
    EXPECT_FLOAT_EQ(Rotation("torso"), 0.0f);  // lean was cut without a fade
}

// Negative values mean that a mix is left unset; zero is a real setting and means a cut without a
// fade.
struct MixCase {
    const char* what;
    float pairMix;   // < 0: not set
    float entryMix;  // < 0: not set
    float expectedWeight;
};

// The weight of the new animation is the time since the change divided by the mix time. The
// entry's own value beats the pair's: with 0.4 for the pair and 0.8 on the entry, 0.1 s gives
// 0.125, so the torso stands at 40 + 40 * 0.125 = 45.
TEST_F(AnimationStateTest, CrossFadeWeighsOldAndNewByMixTime) {
    const std::vector<MixCase> cases = {
        {"default mix", -1.0f, -1.0f, 0.1f / AnimationState::DEFAULT_MIX},
        {"mix set for the pair", 0.4f, -1.0f, 0.25f},
        {"mix set on the entry", 0.4f, 0.8f, 0.125f},
        {"no mix", -1.0f, 0.0f, 1.0f},
        {"a mix raised on the entry after none was set", 0.0f, 0.4f, 0.25f},
    };
    for (const MixCase& c : cases) {
        SetUp();
        state->SetAnimation(0, "lean", true);
        Run(0.5f);
        if (c.pairMix >= 0.0f) state->SetMix("lean", "bend", c.pairMix);
        const auto bend = state->SetAnimation(0, "bend", true);
        // Works after SetAnimation because the fade has not advanced yet; the value is set before
        // the next Update.
        if (c.entryMix >= 0.0f) bend->mixDuration = c.entryMix;
        Step(0.1f);
        // Keeps the expectation valid should the default mix ever become shorter than the 0.1 s
        // step, when the fade would already be complete.
        const float w = std::min(1.0f, c.expectedWeight);
        // Both drive the torso: from 40 towards 80. Only bend drives the head: from set-up towards 0.2.
        EXPECT_NEAR(Rotation("torso"), 40.0f + 40.0f * w, 1e-3f) << c.what;
        EXPECT_NEAR(skeleton->FindBone("head")->x, 0.2f * w, 1e-4f) << c.what;
        TearDown();
    }
}

// lean has no keys for the arm, so the arm returns to its set-up angle as wave loses weight. The
// result is a product of two movements: wave goes on along its curve while its share shrinks. At
// 0.35 s the curve gives 81.9 degrees, weighed 61.425, and the arm stands at -28.575.
TEST_F(AnimationStateTest, PropertyOnlyTheOldAnimationDrivesFadesOutWhileItKeepsPlaying) {
    state->SetAnimation(0, "wave", false);
    Run(0.25f);
    state->SetMix("wave", "lean", 0.4f);
    state->SetAnimation(0, "lean", true);
    Step(0.1f);
    // wave is at 0.35 s: OutQuad from 0 to 90 over 0.5 s, weighed 0.75; lean weighs 0.25.
    const float t = 0.35f / 0.5f;
    const float waved = 90.0f * (1.0f - (1.0f - t) * (1.0f - t));
    EXPECT_NEAR(Rotation("arm"), -90.0f + waved * 0.75f, 1e-3f);
    EXPECT_NEAR(Rotation("torso"), 40.0f * 0.25f, 1e-3f);
}

// wave is replaced before any Update, so it was never visible. Fading from it would start at 0 and
// give 40 halfway; fading from lean's 40 towards 80 gives 60.
TEST_F(AnimationStateTest, ReplacingAnEntryThatNeverPlayedFadesFromWhatWasShown) {
    state->SetAnimation(0, "lean", true);
    Run(0.5f);
    state->SetAnimation(0, "wave", false);
    state->SetAnimation(0, "bend", true);
    Step(0.075f);  // half the default mix
    EXPECT_NEAR(Rotation("torso"), 60.0f, 1e-3f);  // from lean's 40, not from wave's set-up 0
    EXPECT_NEAR(Rotation("arm"), -90.0f, 1e-3f);
}

TEST_F(AnimationStateTest, EventsFireOncePerLoopInOrderWithCompletes) {
    int middleValue = 0;
    float middleTime = -1.0f;
    state->SetAnimation(0, "steps", true)->OnEvent([&](TrackEntry&, const AnimationEvent& ev) {
        if (ev.name != "middle") return;
        middleValue = ev.intValue;
        // The event's place within the animation, not the time on the track: the last "middle"
        // comes 1.5 s into the track but reports 0.5.
        middleTime = ev.time;
    });
    Run(2.0f);
    // At a loop's end the order is the last event, the complete, then the event at time 0 of the
    // next loop. That is why the list closes with a third "event:start" at exactly 2 s.
    EXPECT_EQ(events->Take(), (Lines{"start:steps", "event:start", "event:middle", "event:finish", "complete:steps",
                                     "event:start", "event:middle", "event:finish", "complete:steps", "event:start"}));
    EXPECT_EQ(middleValue, 7);
    EXPECT_FLOAT_EQ(middleTime, 0.5f);

    // One large step still reports every loop it passed.
    state->Update(2.25f);
    const Lines lines = events->Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "event:middle"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "complete:steps"), 2);
}

TEST_F(AnimationStateTest, EventsOfAOneShotFireOnceAndAChosenStartSkipsEarlierOnes) {
    state->SetAnimation(0, "steps", false);
    Run(3.0f);
    EXPECT_EQ(events->Take(),
              (Lines{"start:steps", "event:start", "event:middle", "event:finish", "complete:steps"}));

    const auto e = state->SetAnimation(0, "steps", true);
    // Set before the first Update, so playback begins here and the events at 0 and 0.5 s count as
    // passed. Running 0.5 s reaches 1.1 s, which takes in the end of the loop and the first event
    // of the next.
    e->trackTime = 0.6f;
    Run(0.5f);
    EXPECT_EQ(events->Take(), (Lines{"interrupt:steps", "end:steps", "start:steps", "event:finish", "complete:steps",
                                     "event:start"}));
}

// A bad name or track number gives a null entry and one warning with the figure's label and the
// call at fault, while what is playing goes on. The label is set first so the messages can be
// compared in full.
TEST_F(AnimationStateTest, UnknownNamesAndTracksWarnOnceAndChangeNothing) {
    state->label = "Patrol/Officer (skeletons/cop)";
    state->SetAnimation(0, "lean", true);
    struct Case {
        const char* what;
        std::function<std::shared_ptr<TrackEntry>()> call;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"set", [&] { return state->SetAnimation(0, "fly", true); },
         "[AnimationState::SetAnimation] Figure Patrol/Officer (skeletons/cop) has no animation named \"fly\""},
        {"add", [&] { return state->AddAnimation(0, "fly", true, 0.0f); },
         "[AnimationState::AddAnimation] Figure Patrol/Officer (skeletons/cop) has no animation named \"fly\""},
        {"mix", [&] { state->SetMix("lean", "fly", 1.0f); return std::shared_ptr<TrackEntry>(); },
         "[AnimationState::SetMix] Figure Patrol/Officer (skeletons/cop) has no animation named \"fly\""},
        {"negative track", [&] { return state->SetAnimation(-1, "lean", true); },
         "[AnimationState::SetAnimation] Figure Patrol/Officer (skeletons/cop) has no track -1"},
        {"track too high", [&] { return state->AddEmptyAnimation(AnimationState::MAX_TRACKS, 0.1f); },
         "[AnimationState::AddEmptyAnimation] Figure Patrol/Officer (skeletons/cop) has no track 16"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so the count of one belongs to this call alone.
        LogCapture log;
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_TRUE(log.Contains(c.warning)) << c.what;
        EXPECT_EQ(state->GetCurrent(0)->animationName(), "lean") << c.what;
    }
    EXPECT_FLOAT_EQ(state->AnimationDuration("fly"), 0.0f);
    EXPECT_FLOAT_EQ(state->AnimationDuration("wave"), 0.5f);
    state->ClearTrack(7);  // clearing a track that was never used is fine
}

TEST_F(AnimationStateTest, AttachmentKeysSwitchOnceHalfWayAndNeverStick) {
    const auto eyes = [this] { return skeleton->FindSlot("eyes")->attachmentName(); };
    state->SetAnimation(0, "blink", true);
    Step(0.1f);
    EXPECT_EQ(eyes(), "eyes-closed");
    Step(0.15f);
    EXPECT_EQ(eyes(), "eyes-open");
    Step(0.1f);  // the next loop closes them again
    EXPECT_EQ(eyes(), "eyes-closed");

    // Leaving mid-blink for an animation without eye keys opens them once the fade is half done.
    state->SetMix("blink", "lean", 0.2f);
    state->SetAnimation(0, "lean", true);
    Step(0.05f);
    EXPECT_EQ(eyes(), "eyes-closed");
    Step(0.1f);
    EXPECT_EQ(eyes(), "eyes-open");

    state->SetAnimation(0, "hide-eyes", true)->mixDuration = 0.0f;
    Step(0.1f);
    // A key may also name no attachment. The slot then holds null, and code that reads it has to
    // allow for that.
    EXPECT_EQ(skeleton->FindSlot("eyes")->attachment(), nullptr);
    skeleton->UpdateWorldTransform();
    std::vector<SkeletonQuad> quads;
    CollectSkeletonQuads(*skeleton, Matrix2D{}, quads);
    EXPECT_EQ(quads.size(), 3u);
}

TEST_F(AnimationStateTest, HigherTracksLayerOverLowerOnesAndColoursBlend) {
    state->SetAnimation(0, "walk", true);
    state->SetAnimation(1, "wave", false)->alpha = 0.5f;
    state->SetAnimation(2, "tint", true);
    Step(0.5f);
    EXPECT_NEAR(skeleton->FindBone("hip")->y, 1.0f + 0.075f, 1e-4f);  // walk, a quarter back down from 0.1
    EXPECT_FLOAT_EQ(skeleton->FindBone("torso")->scaleY, 0.9f);       // stepped: held
    EXPECT_NEAR(Rotation("arm"), -90.0f + 45.0f, 1e-3f);              // wave at half strength
    const Color body = skeleton->FindSlot("body")->color;
    EXPECT_NEAR(body.g, 0.5f, 1e-4f);
    // Halfway between opaque and 128/255, about 0.751.
    EXPECT_NEAR(body.a, (1.0f + 128.0f / 255.0f) / 2.0f, 1e-4f);
}

// A state fits skeletons built from its own data. The refusal is reported through the return value
// each time but logged once, so a mistake repeated every frame does not flood the log, and the
// right skeleton is still accepted afterwards.
TEST_F(AnimationStateTest, ApplyRefusesASkeletonOfOtherDataAndSaysSoOnce) {
    const auto other = SkeletonLoader::LoadFromText(R"({ "bones": [ { "name": "root" } ] })", "other.json");
    Skeleton stranger(other);
    state->SetAnimation(0, "lean", true);
    LogCapture log;
    EXPECT_FALSE(state->Apply(stranger));
    EXPECT_FALSE(state->Apply(stranger));
    EXPECT_EQ(log.Count("[AnimationState::Apply] Figure"), 1u);
    EXPECT_TRUE(state->Apply(*skeleton));
}

// Follows one entry through its whole life: handlers tied to an owner stop when the owner is
// destroyed, handlers without one go on, and all are let go once the entry's end has been
// delivered.
TEST_F(AnimationStateTest, EntryListenersOfADeadOwnerAreDroppedAndSelfReferencesDoNotLeak) {
    GameObject* owner = GameObject::Create("Owner");
    int ownedCalls = 0;
    int freeCalls = 0;
    const auto e = state->SetAnimation(0, "lean", true);
    e->OnComplete([&ownedCalls](TrackEntry&) { ++ownedCalls; }, owner);
    // The handler keeps its entry alive and the entry keeps the handler, a cycle of shared
    // pointers that neither side would release. It is broken when the entry drops its handlers
    // after its end.
    e->OnComplete([&freeCalls, e](TrackEntry&) { ++freeCalls; });  // holds its own entry
    Run(1.0f);
    EXPECT_EQ(ownedCalls, 1);

    GameObject::Destroy(owner);
    World::Get().RunFrame(1.0f / 60.0f);
    Run(1.0f);
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(freeCalls, 2);

    // A replaced entry still takes listeners until its end has been delivered.
    int ends = 0;
    state->SetAnimation(0, "bend", true);
    // The entry has been replaced but not yet told, as its end waits for the next Update; a
    // handler added in this gap still hears it.
    e->OnEnd([&ends](TrackEntry&) { ++ends; });
    Step(0.1f);
    EXPECT_EQ(ends, 1);

    // After that it takes no more; the leak checker sees the cycle above broken.
    state->ClearTracks();
    Step(0.1f);
    int late = 0;
    e->OnStart([&late](TrackEntry&) { ++late; });
    Run(0.5f);
    EXPECT_EQ(late, 0);
}

}  // namespace
