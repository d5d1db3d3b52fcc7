/*
 * Steps a particle system through simulated frames and compares its particle count, play state
 * and, in the last test, one particle's motion and drawn pixels with values worked out by hand. A
 * test takes an emitter from Make, sets its fields, then advances time with Frames. One frame is
 * 1/60 s, so a frame count divided by 60 gives the simulated time. Only the last test needs a
 * camera, because the others read the system's state and not the screen.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;
using render_test::ColorNear;
using render_test::RenderFixture;

namespace {

class RenderParticles : public RenderFixture {
protected:
    // A life of 100 s outlasts the frames run here, so unless a test shortens it, a count falls
    // only when the system is cleared. Speed 0 keeps particles from drifting.
    static ParticleSystem* Make() {
        auto* ps = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
        ps->startLifetime = 100.0f;
        ps->startSpeed = 0.0f;
        ps->startSize = 0.1f;
        return ps;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST_F(RenderParticles, RateAndBurstsEmitAndEmissionCanBeSwitched) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 10.0f;
    ps->bursts = {{0.5f, 7, 1, 0.0f}};
    Frames(27);  // 0.45 s: 4 from the rate, the burst not yet
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 4.5, 1.0);
    // 60 frames make 1 s: 10 from the rate and 7 from the burst at 0.5 s.
    Frames(33);
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 17.0, 1.0);

    ps->emissionEnabled = false;
    const std::size_t held = ps->particleCount();
    Frames(30);
    EXPECT_EQ(ps->particleCount(), held);
    ps->emissionEnabled = true;
    Frames(30);
    EXPECT_GT(ps->particleCount(), held);
}

TEST_F(RenderParticles, LoopingRepeatsBurstsEachCycle) {
    ParticleSystem* ps = Make();
    ps->duration = 0.5f;
    // With no rate the bursts are the only source, so the counts can be exact.
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 3, 2, 0.1f}};  // 3 at 0 s and 3 at 0.1 s of every cycle
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 3u);
    Frames(50);
    EXPECT_EQ(ps->particleCount(), 12u);  // 0.85 s: both bursts of two cycles
}

TEST_F(RenderParticles, StopClearAndRewind) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 60.0f;
    Frames(10);
    ps->Stop();
    const std::size_t left = ps->particleCount();
    EXPECT_GT(left, 0u);
    Frames(10);
    EXPECT_EQ(ps->particleCount(), left);
    EXPECT_TRUE(ps->isPlaying());  // until the last one dies
    EXPECT_FALSE(ps->isEmitting());

    ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    // 20 frames are 0.333 s, just over the limit tested below.
    Frames(20);
    EXPECT_GT(ps->time(), 0.3f);
    ps->Rewind();
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_EQ(ps->time(), 0.0f);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(RenderParticles, OneShotSystemEndsWhenItsLastParticleDies) {
    ParticleSystem* ps = Make();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.25f;
    ps->rateOverTime = 20.0f;
    // 0.55 s is past the 0.5 s duration, but particles born after 0.3 s are still alive. The last
    // can live until 0.75 s, and the next 20 frames reach 0.88 s.
    Frames(33);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Frames(20);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderParticles, PlayOnAwakeWaitsForStartAndSwitchingOnPlaysAgain) {
    ParticleSystem* ps = Make();
    // Set after the component was added but before the first frame, which is when the flag takes
    // effect.
    ps->playOnAwake = false;
    Frames(5);
    EXPECT_FALSE(ps->isPlaying());
    ps->playOnAwake = true;
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(RenderParticles, GravityMovesAndLifetimeShapesSizeAndColour) {
    MakeCamera(1.0f);
    ParticleSystem* ps = Make();
    // Keeps the system from emitting by itself, so Emit(1) gives the only particle.
    ps->playOnAwake = false;
    ps->simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->gravity = {0.0f, -2.0f};
    ps->startLifetime = 2.0f;
    ps->startSize = 0.5f;
    ps->sizeOverLifetime = FloatCurve::Linear(1.0f, 3.0f);
    ps->colorOverLifetime = Gradient::Between({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    ps->Emit(1);
    Frames(30);
    ASSERT_EQ(ps->particleCount(), 1u);
    const auto& p = ps->particles().front();
    // Velocity first, then position, each frame of 1/60 s.
    EXPECT_NEAR(p.velocity.y, -1.0f, 1e-4f);
    // The velocity after frame k is -2k/60, so the position sums k from 1 to 30: -2 / 3600 x 465 =
    // -0.258.
    EXPECT_NEAR(p.position.y, -2.0f * (1.0f / 3600.0f) * (30.0f * 31.0f / 2.0f), 1e-4f);
    EXPECT_NEAR(p.age, 0.5f, 1e-4f);
    // A quarter through its life: 0.5 x 1.5 = 0.75 units wide, three quarters red.
    const int y = 100 + static_cast<int>(-p.position.y * 100.0f);
    EXPECT_TRUE(ColorNear(Pixel(200, y), 191, 0, 64, 10));
    // Half of 0.75 units is 37.5 pixels, so 34 lies inside the particle and 40 outside.
    EXPECT_TRUE(ColorNear(Pixel(200 + 34, y), 191, 0, 64, 10));
    EXPECT_TRUE(ColorNear(Pixel(200 + 40, y), 0, 0, 0));
}

}  // namespace
