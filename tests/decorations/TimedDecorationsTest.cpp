/*
 * Plays decorations that run on delays and repeated movements in steps of a sixtieth of a second
 * and checks them at chosen moments. Components are placed and set up on switched-off objects,
 * because waking starts their clocks and the movers work from the position they were given. The
 * tests then add up run lengths to land inside a known phase, or a little before or after a switch
 * where the change is abrupt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "decorations/ActivateAfterDelay.h"
#include "decorations/AlertButtonAnimation.h"
#include "decorations/DelayedSwitchOn.h"
#include "decorations/FishMissionDecoration.h"
#include "decorations/PeriscopeMissionDecoration.h"
#include "decorations/ToggleParticleSystem.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace kelvaro;

namespace {

constexpr float STEP = 1.0f / 60.0f;

class TimedDecorationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(5);
    }
    void TearDown() override { engine::World::Get().Reset(); }
    static void Run(float seconds) {
        // Half a step less than asked absorbs rounding in the sum, which could otherwise add a
        // frame: 0.4 s gives 24 frames, and Run(STEP) exactly one.
        for (float t = 0.0f; t < seconds - STEP * 0.5f; t += STEP) engine::World::Get().RunFrame(STEP);
    }
    template <class T>
    static T* MakeOff(const char* name, engine::Vector3 position = {}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetLocalPosition(position);
        return object->AddComponent<T>();
    }
};

TEST_F(TimedDecorationsTest, APeriscopeRisesRestsSinksBelowItsLoweredStartAndStartsAgainFromThere) {
    auto* periscope = MakeOff<PeriscopeMissionDecoration>("Periscope", {0.0f, 10.0f, 0.0f});
    // Placed at 10 with an offset of 2, it starts at 8, rises to 10 and sinks to 6, one offset
    // below the start.
    periscope->yOffset = 2.0f;
    periscope->movementDuration = 1.0f;
    periscope->idleDuration = 1.0f;
    engine::Transform* t = periscope->transform();
    periscope->gameObject()->SetActive(true);
    engine::World::Get().RunFrame(STEP);  // it starts in the next frame
    EXPECT_NEAR(t->localPosition().y, 8.0f, 0.01f);
    // Steps from the start: risen, still risen, sunk below the lowered start, at once back there
    // and rising, risen again.
    const std::vector<std::pair<float, float>> marks = {
        {1.0f, 10.0f}, {1.0f, 10.0f}, {0.95f, 6.0f}, {0.1f, 8.0f}, {0.95f, 10.0f}};
    // The marks fall at about 1, 2, 2.95, 3.05 and 4 s. Rise, rest and sink take 1 s each, so the
    // third and fourth stand on either side of the jump from 6 back to 8.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        Run(marks[i].first);
        EXPECT_NEAR(t->localPosition().y, marks[i].second, 0.1f) << "mark " << i;
    }
}

TEST_F(TimedDecorationsTest, AFishLeapsInAnArcToTheRightAndDivesBelowItsStart) {
    auto* fish = MakeOff<FishMissionDecoration>("Fish", {0.0f, 0.0f, 0.0f});
    // With 4 and 2 the leap runs in x from -2 to 2; in y it climbs from -1 to 1 and dives to -3, a
    // full yDistance below the start.
    fish->xDistance = 4.0f;
    fish->yDistance = 2.0f;
    fish->movementDuration = 2.0f;
    fish->idleDuration = 1.0f;
    engine::Transform* t = fish->transform();
    fish->gameObject()->SetActive(true);
    engine::World::Get().RunFrame(STEP);
    // The start point is half the distances left and down.
    EXPECT_NEAR(t->localPosition().x, -2.0f, 0.1f);
    EXPECT_NEAR(t->localPosition().y, -1.0f, 0.1f);
    struct Mark {
        float after, x, y;
    };
    // The top of the arc, the dive, the rest, and the top of the next arc: it leapt from the start again.
    const Mark marks[] = {{1.0f, 0.0f, 1.0f}, {1.0f, 2.0f, -3.0f}, {0.9f, 2.0f, -3.0f}, {1.1f, 0.0f, 1.0f}};
    // Added up, the marks are at 1, 2, 2.9 and 4 s: a 2 s leap, a 1 s rest, then half of the next
    // leap.
    for (const Mark& m : marks) {
        Run(m.after);
        EXPECT_NEAR(t->localPosition().x, m.x, 0.15f);
        EXPECT_NEAR(t->localPosition().y, m.y, 0.15f);
    }
}

TEST_F(TimedDecorationsTest, TheAlarmGlowStartsDarkAndPulsesUpToItsAlphaWhileTheButtonShakesAndComesBack) {
    auto* alert = MakeOff<AlertButtonAnimation>("Alarm", {1.0f, 1.0f, 0.0f});
    engine::GameObject* glowObject = engine::GameObject::Create("Glow");
    auto* glow = glowObject->AddComponent<engine::SpriteRenderer>();
    alert->alertImage = glow;
    alert->gameObject()->SetActive(true);
    engine::World::Get().RunFrame(STEP);
    EXPECT_LT(glow->color.a, 0.01f);
    float brightest = 0.0f, darkestLater = 1.0f;
    bool moved = false;
    for (int i = 0; i < 150; ++i) {
        engine::World::Get().RunFrame(STEP);
        brightest = std::max(brightest, glow->color.a);
        // The glow starts dark anyway, so the first 61 frames of the loop are left out; only
        // darkness seen later can bring this value down.
        if (i > 60) darkestLater = std::min(darkestLater, glow->color.a);
        moved = moved || alert->transform()->localPosition().x != 1.0f;
    }
    EXPECT_NEAR(brightest, AlertButtonAnimation::GLOW_ALPHA, 0.02f);
    EXPECT_LT(darkestLater, 0.05f);  // it goes back and forth
    EXPECT_TRUE(moved);
    Run(1.0f);  // 3.5 s in: the shake has ended and the pause runs
    EXPECT_NEAR(alert->transform()->localPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(alert->transform()->localPosition().y, 1.0f, 1e-3f);
}

TEST_F(TimedDecorationsTest, DelayedSwitchOnFollowsEachSwitchingOnAndIsCancelledBySwitchingOff) {
    auto* delayed = MakeOff<DelayedSwitchOn>("Shelf");
    // Equal limits fix the random delay at 0.5 s, so 0.4 s is too early and 0.6 s late enough.
    delayed->durationMin = 0.5f;
    delayed->durationMax = 0.5f;
    engine::GameObject* target = engine::GameObject::Create("Books");
    delayed->target = target;
    delayed->gameObject()->SetActive(true);
    // The target was created active, so waking the component has switched it off.
    EXPECT_FALSE(target->activeSelf());
    Run(0.4f);
    EXPECT_FALSE(target->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(target->activeSelf());

    delayed->gameObject()->SetActive(false);
    EXPECT_FALSE(target->activeSelf());
    delayed->gameObject()->SetActive(true);
    Run(0.3f);
    // Switched off 0.3 s into the wait; the next second runs well past 0.5 s, so a timer left
    // running would switch the target on.
    delayed->gameObject()->SetActive(false);
    Run(1.0f);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(TimedDecorationsTest, ActivateAfterDelaySwitchesItsContainerOnOnce) {
    auto* later = MakeOff<ActivateAfterDelay>("Later");
    later->delay = 1.0f;
    engine::GameObject* container = engine::GameObject::Create("Surprise");
    container->SetActive(false);
    later->container = container;
    later->gameObject()->SetActive(true);
    Run(0.9f);
    EXPECT_FALSE(container->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(container->activeSelf());
}

TEST_F(TimedDecorationsTest, ToggleParticleSystemPlaysAtStartWhenActiveAndSwitchesOnEachToggle) {
    engine::GameObject* kettle = engine::GameObject::Create("Kettle");
    kettle->SetActive(false);
    auto* particles = kettle->AddComponent<engine::ParticleSystem>();
    // Without this the system could start by itself and hide whether the toggle's active flag did
    // it.
    particles->playOnAwake = false;
    auto* toggle = kettle->AddComponent<ToggleParticleSystem>();
    toggle->active = true;
    kettle->SetActive(true);
    Run(STEP);
    EXPECT_TRUE(particles->isEmitting());
    toggle->Toggle();
    EXPECT_FALSE(particles->isEmitting());
    toggle->Toggle();
    EXPECT_TRUE(particles->isEmitting());
}

}  // namespace
