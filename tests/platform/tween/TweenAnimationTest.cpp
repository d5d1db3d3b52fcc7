/*
 * Checks the component that turns a list of TweenSetup entries into tweens on its own object. Make
 * builds an inactive object, fills in the set-ups and then activates it, which starts the autoplay
 * ones; the tests step time with Run and read the transform or opacity back. Control by id, the
 * effect of switching the object off and on, each kind of set-up and the logged errors are
 * covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTestSupport.h"

using namespace engine;
using tween_test::FadeTarget;
using tween_test::TweenFixture;

namespace {

class TweenAnimationComponent : public TweenFixture {
protected:
    // As a scene loader does it: fields first, then the object wakes.
    TweenAnimation* Make(std::vector<TweenSetup> setups, bool withFade = false) {
        object = GameObject::Create("Animated");
        // The object has to be inactive while the component is added. Otherwise it would wake with
        // an empty list and autoplay would find nothing to start.
        object->SetActive(false);
        if (withFade) fade = object->AddComponent<FadeTarget>();
        auto* animation = object->AddComponent<TweenAnimation>();
        animation->animations = std::move(setups);
        object->SetActive(true);
        return animation;
    }
    static TweenSetup Setup(const char* id, TweenSetup::Kind kind, Vector3 end, float duration) {
        TweenSetup s;
        s.id = id;
        s.kind = kind;
        s.endValue = end;
        s.duration = duration;
        // Linear easing makes the value a plain fraction of the elapsed time, so the tests can
        // state values in mid-course.
        s.ease = Ease::Linear;
        return s;
    }

    // Both pointers refer to what the latest Make created, and the world owns the objects. fade
    // stays null unless a test asks for it.
    GameObject* object = nullptr;
    FadeTarget* fade = nullptr;
};

TEST_F(TweenAnimationComponent, AutoplayRunsWhileEnabledAndDisablingKillsEverything) {
    TweenSetup bounce = Setup("bounce", TweenSetup::Kind::LocalMove, {1.0f, 0.0f, 0.0f}, 1.0f);
    // A single-axis set-up takes its end from the first component of endValue, whichever axis it
    // moves: the 1.0 in x above becomes a movement along y.
    bounce.axis = TweenSetup::Axis::Y;
    bounce.relative = true;
    bounce.loops = ENDLESS_LOOPS;
    bounce.loopType = LoopMode::Yoyo;
    TweenSetup pop = Setup("pop", TweenSetup::Kind::Scale, {2.0f, 2.0f, 2.0f}, 0.5f);
    pop.autoplay = false;
    TweenAnimation* animation = Make({bounce, pop});
    Transform* t = object->transform();

    Run(0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.5f);
    EXPECT_EQ(t->localScale(), Vector3::One());
    animation->Play("pop");
    Run(0.75f);
    EXPECT_EQ(t->localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    // The bounce has run for 1.25 s with loops of 1 s, so it is 0.25 s into its way back: 1 - 0.25
    // = 0.75.
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.75f);
    EXPECT_EQ(CountTweensOf(object), 2) << "a completed set-up stays, ready to replay";

    object->SetActive(false);
    EXPECT_EQ(CountTweensOf(object), 0);
    EXPECT_FALSE(animation->GetTween("bounce").IsActive());
    object->SetActive(true);
    // Only the autoplay set-up is made again on activation; "pop" would need a new Play.
    EXPECT_EQ(CountTweensOf(object), 1);
    EXPECT_TRUE(animation->GetTween("bounce").IsPlaying());
}

TEST_F(TweenAnimationComponent, RestartReplaysFromTheFirstStartWithItsDelay) {
    TweenSetup grow = Setup("scale_up", TweenSetup::Kind::Scale, {2.0f, 2.0f, 2.0f}, 1.0f);
    grow.delay = 0.5f;
    TweenAnimation* animation = Make({grow});
    Transform* t = object->transform();
    Run(2.0f);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);

    animation->Restart("scale_up");
    // The restart puts the first start value back at once, before the delay has passed.
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    Run(0.75f);
    // One second after the restart, 0.5 s of it was delay, so half of the 1 s tween is done: 1 +
    // 0.5 = 1.5.
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    animation->Pause("scale_up");
    Run(0.5f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    animation->Play("scale_up");
    Run(0.25f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.75f);
    animation->Kill("scale_up");
    EXPECT_FALSE(animation->GetTween("scale_up").IsActive());
    // The tween was killed just before, so restarting has to build a new one from the set-up
    // rather than rewind the old.
    animation->RestartAll();
    EXPECT_TRUE(animation->GetTween("scale_up").IsPlaying());
}

TEST_F(TweenAnimationComponent, EveryKindReachesItsEndValue) {
    using Kind = TweenSetup::Kind;
    using Axis = TweenSetup::Axis;
    struct Case {
        const char* label;
        Kind kind;
        Axis axis;
        Vector3 end;
        bool relative;
        // With from set, the end value is where the tween begins and the object's own value is
        // where it finishes: "scale from zero" runs from 0 up to 1.
        bool from;
        std::function<float(Transform*, FadeTarget*)> read;
        float expected;
    };
    const std::vector<Case> cases = {
        {"move", Kind::Move, Axis::All, {3.0f, 4.0f, 0.0f}, false, false,
         [](Transform* t, FadeTarget*) { return t->position().y; }, 4.0f},
        {"move x", Kind::Move, Axis::X, {3.0f, 0.0f, 0.0f}, false, false,
         [](Transform* t, FadeTarget*) { return t->position().x; }, 3.0f},
        {"local move z, relative", Kind::LocalMove, Axis::Z, {2.0f, 0.0f, 0.0f}, true, false,
         [](Transform* t, FadeTarget*) { return t->localPosition().z; }, 3.0f},
        {"scale y", Kind::Scale, Axis::Y, {3.0f, 0.0f, 0.0f}, false, false,
         [](Transform* t, FadeTarget*) { return t->localScale().y; }, 3.0f},
        {"scale from zero", Kind::Scale, Axis::All, {0.0f, 0.0f, 0.0f}, false, true,
         [](Transform* t, FadeTarget*) { return t->localScale().x; }, 1.0f},
        {"rotate", Kind::Rotate, Axis::All, {90.0f, 0.0f, 0.0f}, false, false,
         [](Transform* t, FadeTarget*) { return t->localRotation(); }, 90.0f},
        {"fade", Kind::Fade, Axis::All, {0.25f, 0.0f, 0.0f}, false, false,
         [](Transform*, FadeTarget* f) { return f->opacity; }, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World::Get().Reset();
        TweenSetup s = Setup("it", c.kind, c.end, 0.5f);
        s.axis = c.axis;
        s.relative = c.relative;
        s.from = c.from;
        // The fade target is added for every kind, so the readers can be called alike for all the
        // cases.
        Make({s}, true);
        // Set after the object woke, yet the relative z case expects 1 + 2 = 3. The tween
        // therefore reads its start value when it first runs, not when it is made.
        object->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
        Run(0.25f);
        // Halfway through the 0.5 s. Without this check, a set-up that jumped straight to its end
        // would pass.
        EXPECT_NE(c.read(object->transform(), fade), c.expected) << "still on its way";
        Run(0.5f);
        EXPECT_FLOAT_EQ(c.read(object->transform(), fade), c.expected);
    }
}

TEST_F(TweenAnimationComponent, UnknownIdsAndMissingOpacityAreLogged) {
    LogCapture log;
    // There is no FadeTarget this time, so the set-up is reported as soon as the object wakes and
    // no tween is made for it.
    TweenAnimation* animation = Make({Setup("fade_in", TweenSetup::Kind::Fade, {1.0f, 0.0f, 0.0f}, 1.0f)});
    EXPECT_TRUE(log.Contains(
        "[TweenAnimation] Animation id=fade_in on Animated fades, but the object has nothing with an opacity"));
    animation->Restart("nope");
    EXPECT_TRUE(log.Contains("[TweenAnimation] No animation with id=nope on Animated"));
    EXPECT_EQ(CountTweensOf(object), 0);
}

}  // namespace
