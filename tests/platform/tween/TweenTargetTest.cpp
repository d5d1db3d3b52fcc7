/*
 * Checks what tweens do when the things around them change: targets destroyed or freed, tweens
 * killed by target, and callbacks that kill, restart, create or reset in the middle of an update.
 * The tests build small scenes, advance them in frames, and judge by the animated values, the
 * handles' IsActive and the recorded callbacks. The later ones fix where tweens step within a
 * frame, between Update and LateUpdate, and in which frame an awaiting routine resumes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTestSupport.h"
#include "platform/tween/WaitForCompletion.h"

using namespace engine;
using tween_test::FadeTarget;
using tween_test::TweenFixture;
using tween_test::TweenOf;

namespace {

using TweenTargets = TweenFixture;

TEST_F(TweenTargets, ATweenWhoseTargetDiesIsDroppedWithoutCallbacks) {
    GameObject* g = GameObject::Create("Doomed");
    auto* fade = g->AddComponent<FadeTarget>();
    GameObject* h = GameObject::Create("Survivor");
    auto* lonelyFade = h->AddComponent<FadeTarget>();
    std::vector<std::string> calls;
    // The returned callback owns a copy of the name, since the parameter is gone when it runs,
    // while calls is shared by reference so that the order across tweens is kept.
    const auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };

    Tween move = TweenLocalPositionX(g->transform(), 10.0f, 1.0f)
                     .WhenComplete(note("move complete"))
                     .WhenKilled(note("move killed"))
                     .WhenUpdated(note("move updated"));
    Tween opacity = TweenOpacity(fade, 0.0f, 1.0f).WhenKilled(note("opacity killed"));
    Sequence sequence = Sequence::Create()
                            .Then(TweenLocalPositionY(g->transform(), 5.0f, 1.0f))
                            .ThenCall(note("sequence call"))
                            .WhenKilled(note("sequence killed"));
    Tween componentOnly = TweenOpacity(lonelyFade, 0.0f, 1.0f).WhenKilled(note("component killed"));
    Tween survivor = TweenLocalPositionX(h->transform(), 10.0f, 1.0f);
    Run(0.25f);

    // The first quarter second has already noted updates of move; without them, whatever is found
    // later came after the destruction.
    calls.clear();
    GameObject::Destroy(g);
    // Here just the component goes: its object h lives on, and so must the tween on h's transform.
    GameObject::Destroy(lonelyFade);
    // Being destroyed is as good as dead: no callbacks from here on, whoever kills the tween.
    move.Kill();
    // A completing kill would otherwise run callbacks; with a destroyed target it has to stay
    // silent.
    sequence.Kill(true);
    Run(0.125f);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(calls.empty()) << calls.front();
    for (const Tween& t : {move, opacity, Tween(sequence), componentOnly}) EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(survivor.IsActive());
    Run(1.0f);
    EXPECT_EQ(h->transform()->localPosition().x, 10.0f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTargets, ATargetFreedOutrightIsNeverTouchedAgain) {
    // Each of these writes the target while the tween is live: back to the start, to a middle
    // point, or to the end. That write must not happen once the transform has been freed.
    const std::vector<std::function<void(Tween)>> controls = {
        [](Tween t) { t.Restart(); }, [](Tween t) { t.Seek(0.5f); }, [](Tween t) { t.Complete(); },
        [](Tween t) { t.Kill(true); },
    };
    for (const auto& control : controls) {
        World::Get().Reset();
        GameObject* g = GameObject::Create("Gone");
        int calls = 0;
        Tween t = TweenLocalScale(g->transform(), 2.0f, 1.0f).WhenComplete([&] { ++calls; }).WhenKilled([&] { ++calls; });
        Run(0.25f);
        World::Get().DestroyImmediate(g);
        control(t);  // must not touch the freed transform
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(calls, 0);
    }

    // A sequence callback that frees the target of a later item, in the middle of the walk.
    World::Get().Reset();
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    int calls = 0;
    Sequence s = Sequence::Create()
                     .Then(TweenLocalPositionX(first->transform(), 1.0f, 0.125f))
                     .ThenCall([second] { World::Get().DestroyImmediate(second); })
                     .Then(TweenLocalPositionX(second->transform(), 1.0f, 0.125f))
                     .WhenKilled([&] { ++calls; });
    // One frame of 0.25 s spans both 0.125 s tweens and the call between them, so second is freed
    // while the same walk still has its tween ahead.
    Run(0.5f, 0.25f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTargets, KillTweensOfAnObjectTakesItsComponentsAndSequences) {
    GameObject* g = GameObject::Create("Target");
    auto* fade = g->AddComponent<FadeTarget>();
    GameObject* other = GameObject::Create("Other");
    int killed = 0;
    int completed = 0;
    TweenLocalPosition(g->transform(), {1.0f, 1.0f, 0.0f}, 1.0f).WhenKilled([&] { ++killed; });
    Sequence::Create().Then(TweenLocalScale(g->transform(), 2.0f, 1.0f)).WhenKilled([&] { ++killed; });
    TweenOpacity(fade, 0.25f, 1.0f);
    Sequence::Create(g).Wait(5.0f).WhenComplete([&] { ++completed; });
    Tween elsewhere = TweenLocalPosition(other->transform(), {1.0f, 1.0f, 0.0f}, 1.0f);

    // Two on the transform (the move, and the sequence around the scale, which counts once), one
    // on the FadeTarget component and one sequence created with g itself.
    EXPECT_EQ(CountTweensOf(g), 4);
    EXPECT_EQ(CountTweensOf(g->transform()), 2);
    EXPECT_EQ(CountTweensOf(other), 1);
    Run(0.25f);

    EXPECT_EQ(KillTweensOf(g->transform()), 2);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(CountTweensOf(g), 2);

    // Completing the remaining two writes the end opacity 0.25 and runs the completion callback of
    // the 5 s wait, though just 0.25 s have passed.
    EXPECT_EQ(KillTweensOf(g, true), 2);
    EXPECT_EQ(fade->opacity, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CountTweensOf(g), 0);
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 1u);
}

TEST_F(TweenTargets, ShortcutsMoveTheirPropertyAndNothingElse) {
    struct Case {
        const char* label;
        std::function<Tween(Transform*, FadeTarget*)> make;
        std::function<Vector3(Transform*, FadeTarget*)> read;
        Vector3 end;
    };
    const auto position = [](Transform* t, FadeTarget*) { return t->position(); };
    const auto local = [](Transform* t, FadeTarget*) { return t->localPosition(); };
    const auto scale = [](Transform* t, FadeTarget*) { return t->localScale(); };
    // Both rotations go into one vector, so a row also checks the one it did not ask for. World
    // rotation is the local one plus the parent's 30 degrees: a world turn to 90 reads (90, 60), a
    // local one (120, 90).
    const auto angles = [](Transform* t, FadeTarget*) { return Vector3{t->rotation(), t->localRotation(), 0.0f}; };
    const auto faded = [](Transform*, FadeTarget* f) { return Vector3{f->opacity, f->size, 0.0f}; };
    // The child sits at local (1, 2, 3) under a parent at (10, 0, 0) turned by 30 degrees.
    const Vector3 world{10.0f + 1.0f * 0.8660254f - 2.0f * 0.5f, 1.0f * 0.5f + 2.0f * 0.8660254f, 3.0f};
    const std::vector<Case> cases = {
        {"position", [](Transform* t, FadeTarget*) { return TweenPosition(t, {4.0f, 5.0f, 6.0f}, 1.0f); }, position,
         {4.0f, 5.0f, 6.0f}},
        {"position x", [](Transform* t, FadeTarget*) { return TweenPositionX(t, 4.0f, 1.0f); }, position,
         {4.0f, world.y, world.z}},
        {"position y", [](Transform* t, FadeTarget*) { return TweenPositionY(t, 4.0f, 1.0f); }, position,
         {world.x, 4.0f, world.z}},
        {"position z", [](Transform* t, FadeTarget*) { return TweenPositionZ(t, 4.0f, 1.0f); }, position,
         {world.x, world.y, 4.0f}},
        {"local position", [](Transform* t, FadeTarget*) { return TweenLocalPosition(t, {4.0f, 5.0f, 6.0f}, 1.0f); },
         local, {4.0f, 5.0f, 6.0f}},
        {"local x", [](Transform* t, FadeTarget*) { return TweenLocalPositionX(t, -1.0f, 1.0f); }, local,
         {-1.0f, 2.0f, 3.0f}},
        {"local y", [](Transform* t, FadeTarget*) { return TweenLocalPositionY(t, -1.0f, 1.0f); }, local,
         {1.0f, -1.0f, 3.0f}},
        {"local z", [](Transform* t, FadeTarget*) { return TweenLocalPositionZ(t, -1.0f, 1.0f); }, local,
         {1.0f, 2.0f, -1.0f}},
        {"scale", [](Transform* t, FadeTarget*) { return TweenLocalScale(t, {2.0f, 3.0f, 4.0f}, 1.0f); }, scale,
         {2.0f, 3.0f, 4.0f}},
        {"uniform scale", [](Transform* t, FadeTarget*) { return TweenLocalScale(t, 3.0f, 1.0f); }, scale,
         {3.0f, 3.0f, 3.0f}},
        {"rotation", [](Transform* t, FadeTarget*) { return TweenRotation(t, 90.0f, 1.0f); }, angles,
         {90.0f, 60.0f, 0.0f}},
        {"local rotation", [](Transform* t, FadeTarget*) { return TweenLocalRotation(t, 90.0f, 1.0f); }, angles,
         {120.0f, 90.0f, 0.0f}},
        {"opacity", [](Transform*, FadeTarget* f) { return TweenOpacity(f, 0.25f, 1.0f); }, faded,
         {0.25f, 5.0f, 0.0f}},
        {"orthographic size", [](Transform*, FadeTarget* f) { return TweenOrthographicSize(f, 8.0f, 1.0f); }, faded,
         {1.0f, 8.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World::Get().Reset();
        elapsed = 0.0f;
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        parent->transform()->SetRotation(30.0f);
        GameObject* g = GameObject::Create("Child", parent->transform());
        g->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        auto* fade = g->AddComponent<FadeTarget>();
        const Vector3 start = c.read(g->transform(), fade);

        // Linear makes half the time half the way, which the Lerp below relies on; the default
        // curve would already be at 0.75.
        Tween t = c.make(g->transform(), fade).WithEase(Ease::Linear);
        EXPECT_EQ(CountTweensOf(g), 1);
        Run(0.5f);
        const Vector3 half = c.read(g->transform(), fade);
        const Vector3 expectedHalf = Vector3::Lerp(start, c.end, 0.5f);
        EXPECT_NEAR(half.x, expectedHalf.x, 1e-4f);
        EXPECT_NEAR(half.y, expectedHalf.y, 1e-4f);
        EXPECT_NEAR(half.z, expectedHalf.z, 1e-4f);
        Run(0.5f);
        const Vector3 end = c.read(g->transform(), fade);
        EXPECT_NEAR(end.x, c.end.x, 1e-4f);
        EXPECT_NEAR(end.y, c.end.y, 1e-4f);
        EXPECT_NEAR(end.z, c.end.z, 1e-4f);
        EXPECT_FALSE(t.IsActive());
    }
}

// An OpacityTarget that is not a component, so a tween would have no scene object whose death it
// could follow. The accessors are stubs because the test expects the tween to be refused.
class LooseOpacity : public OpacityTarget {
public:
    float GetOpacity() const override { return 1.0f; }
    void SetOpacity(float) override {}
};

TEST_F(TweenTargets, MissingTargetsAreLoggedAndGiveInactiveHandles) {
    LogCapture log;
    LooseOpacity loose;
    // A refused tween still returns a handle, and WithEase is chained on one here, so setters have
    // to accept inactive handles.
    const std::vector<Tween> made = {
        TweenPosition(nullptr, {}, 1.0f).WithEase(Ease::InBack),
        ShakePosition(nullptr, 1.0f, 1.0f),
        TweenOpacity(&loose, 0.0f, 1.0f),
        TweenFloat(nullptr, nullptr, [](float) {}, 1.0f, 1.0f),
    };
    for (const Tween& t : made) EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.Contains("[Tween] TweenPosition needs a target; no tween made"));
    EXPECT_TRUE(log.Contains("[Tween] ShakePosition needs a target; no tween made"));
    EXPECT_TRUE(log.Contains("[Tween] TweenOpacity: the opacity target is not a scene object"));
    EXPECT_TRUE(log.Contains("[Tween] TweenFloat needs a getter and a setter"));
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

using TweenFrame = TweenFixture;

class TweenInUpdate : public Component {
public:
    float value = 0.0f;
    // Starts at -1, a value this tween does not give, to tell a LateUpdate that did not run from
    // one that saw 0.
    float seenInLateUpdate = -1.0f;
    void Update() override {
        if (!_made) TweenOf(value, 10.0f, 1.0f);
        _made = true;
    }
    void LateUpdate() override { seenInLateUpdate = value; }

private:
    bool _made = false;
};

TEST_F(TweenFrame, ATweenMadeInUpdateStepsBeforeLateUpdateOfTheSameFrame) {
    auto* c = GameObject::Create("Maker")->AddComponent<TweenInUpdate>();
    World::Get().RunFrame(0.25f);
    // A quarter of the way to 10. Were tweens stepped after LateUpdate, or from the next frame on,
    // this would read 0.
    EXPECT_FLOAT_EQ(c->seenInLateUpdate, 2.5f);
}

TEST_F(TweenFrame, CallbacksMayKillRestartAndCreateTweensDuringTheUpdate) {
    float a = 0.0f;
    float b = 0.0f;
    float made = 0.0f;
    float selfKilling = 0.0f;
    float twice = 0.0f;
    std::vector<std::string> calls;
    Tween bTween = TweenOf(b, 10.0f, 4.0f).WhenKilled([&] { calls.push_back("b killed"); });
    Tween madeTween;
    // Kills a tween made before it and adds another while the update is under way, so the walk
    // over the tweens has to survive both changes.
    TweenOf(a, 1.0f, 0.25f).WhenComplete([&] {
        bTween.Kill();
        madeTween = TweenOf(made, 10.0f, 1.0f);
    });
    Tween self = TweenOf(selfKilling, 1.0f, 1.0f);
    // Kill runs the kill callback before it returns, which is why "self killed" precedes "self
    // updated" in the expected list.
    self.WhenUpdated([&, self] {
        self.Kill();
        calls.push_back("self updated");
    });
    self.WhenKilled([&] { calls.push_back("self killed"); });
    int completions = 0;
    Tween replay = TweenOf(twice, 1.0f, 0.25f);
    // A restart from inside the completion callback takes the tween out of its ending, so it stays
    // active. The count limits this to the first time; without it the tween would start over at
    // each end.
    replay.WhenComplete([&, replay] {
        if (++completions == 1) replay.Restart();
    });

    World::Get().RunFrame(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b killed", "self killed", "self updated"}));
    EXPECT_EQ(made, 0.0f) << "made during the phase: starts next frame";
    EXPECT_TRUE(madeTween.IsActive());
    EXPECT_FALSE(bTween.IsActive());
    EXPECT_TRUE(replay.IsActive());
    const float bAfterKill = b;

    World::Get().RunFrame(0.25f);
    EXPECT_FLOAT_EQ(made, 2.5f);
    EXPECT_EQ(b, bAfterKill);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(replay.IsActive());
}

TEST_F(TweenFrame, ResetDropsEveryTweenWithoutCallbacks) {
    float v = 0.0f;
    int calls = 0;
    Tween old = TweenOf(v, 1.0f, 1.0f).WhenKilled([&] { ++calls; }).WhenComplete([&] { ++calls; });
    Sequence::Create().Then(TweenOf(v, 1.0f, 1.0f)).WhenKilled([&] { ++calls; });
    World::Get().Reset();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
    // Four new tweens give the old slot a chance to be used again; the old handle must equal none
    // of them.
    for (int i = 0; i < 4; ++i) EXPECT_NE(TweenOf(v, 1.0f, 1.0f), old);
    EXPECT_FALSE(old.IsActive()) << "a new tween in the old slot is not the old tween";

    // A callback that resets the world in the middle of an update.
    World::Get().Reset();
    float w = 0.0f;
    TweenOf(v, 1.0f, 0.125f).WhenComplete([] { World::Get().Reset(); });
    TweenOf(w, 1.0f, 0.125f).WhenComplete([&] { ++calls; });
    // The frame is longer than both tweens, so w would reach 1 if the walk went on after the first
    // callback emptied the world.
    World::Get().RunFrame(0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

class Waiter : public Component {
public:
    std::vector<float> resumedAt;
    // The handles are taken by value, so the coroutine keeps its own copies across its
    // suspensions; references could dangle once the caller's handles are gone.
    Routine Await(Tween first, Tween second, Tween third) {
        co_await WaitForCompletion(first);
        resumedAt.push_back(Time::time());
        co_await WaitForCompletion(second);
        resumedAt.push_back(Time::time());
        co_await WaitForCompletion(third);
        resumedAt.push_back(Time::time());
    }
};

TEST_F(TweenFrame, RoutinesAwaitCompletionOrKill) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    Tween first = TweenOf(a, 1.0f, 0.5f);
    Tween second = TweenOf(b, 1.0f, 10.0f);
    // Kept after completion, this tween stays active past its end at 2 s, so the wait must end on
    // completion rather than on the handle going inactive.
    Tween third = TweenOf(c, 1.0f, 2.0f).KeepAfterCompletion();
    StartRoutine(waiter, waiter->Await(first, second, third));
    RunUntil(1.0f, 0.25f);
    EXPECT_EQ(waiter->resumedAt, (std::vector<float>{0.75f})) << "ends at 0.5, seen in the next frame";
    second.Kill();
    // The kill falls between the frames at 1 s and 1.25 s, so the second wait ends in the later
    // one; left alone, that tween would last 10 s.
    RunUntil(2.5f, 0.25f);
    EXPECT_EQ(waiter->resumedAt, (std::vector<float>{0.75f, 1.25f, 2.25f}));
    EXPECT_TRUE(third.IsActive());
}

}  // namespace
