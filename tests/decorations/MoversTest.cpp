/*
 * Steps the world by hand and checks where decorations that move or blink by themselves end up.
 * Every test begins in an empty world with a fixed master seed, sets the fields on a switched-off
 * object and then switches it on. Positions and lamp states are sampled between frames and
 * compared with ranges worked out from the fields, so the drawn random values need not be known
 * beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "decorations/ButtonsDecoration.h"
#include "decorations/CloudMover.h"
#include "decorations/SkyMoverView.h"
#include "decorations/WaveMover.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"

using namespace kelvaro;

namespace {

class MoversTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(3);
    }
    void TearDown() override { engine::World::Get().Reset(); }
    // Runs whole steps until the summed time reaches seconds. With a step of 0.25 the sum is
    // exact, so 2 s are eight frames; with 1/60, rounding in the sum can add a frame.
    static void Run(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0.0f; t < seconds; t += step) engine::World::Get().RunFrame(step);
    }
};

TEST_F(MoversTest, ACloudStartsEveryCrossingInsideItsBoxAndEndsFortyUnitsFurtherRight) {
    engine::GameObject* box = engine::GameObject::Create("Start");
    box->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    // Centred on (0, 2), the box reaches from -5 to 5 in x and from 1 to 3 in y, the ranges
    // checked below.
    box->AddComponent<engine::BoxCollider2D>()->SetSize({10.0f, 2.0f});
    engine::GameObject* cloudObject = engine::GameObject::Create("Cloud");
    cloudObject->SetActive(false);
    auto* cloud = cloudObject->AddComponent<CloudMover>();
    cloud->start = box->GetComponent<engine::BoxCollider2D>();
    cloudObject->SetActive(true);
    engine::Transform* t = cloudObject->transform();

    // Sampled each step: a crossing begins where x jumps back to the left.
    std::vector<float> starts, ends;
    engine::World::Get().RunFrame(0.1f);
    float previous = t->position().x;
    starts.push_back(previous);
    EXPECT_GE(t->position().y, 1.0f);
    EXPECT_LE(t->position().y, 3.0f);
    EXPECT_EQ(t->position().z, 0.0f);
    // 2400 steps of 0.1 s make 240 s, enough for at least two crossings to finish.
    for (int i = 0; i < 3 * 80 * 10; ++i) {
        engine::World::Get().RunFrame(0.1f);
        const float x = t->position().x;
        // A drop in x closes one crossing with the last sample and opens the next, so starts[i]
        // pairs with ends[i] and starts keeps one extra entry for the crossing under way.
        if (x < previous) {
            ends.push_back(previous);
            starts.push_back(x);
        }
        previous = x;
    }
    ASSERT_GE(ends.size(), 2u);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_GE(starts[i], -5.0f);
        EXPECT_LE(starts[i], 5.0f);
        // The last sample of a crossing is at most one step (0.1 s of at most 40 units per 60 s) short.
        EXPECT_NEAR(ends[i], starts[i] + CloudMover::TRAVEL, 0.07f) << "crossing " << i;
        EXPECT_LE(ends[i], starts[i] + CloudMover::TRAVEL + 1e-3f);
    }
    EXPECT_EQ(cloud->crossings(), static_cast<int>(starts.size()));
}

TEST_F(MoversTest, ASkyMoverStartsWithinItsOffsetsAndDriftsAtItsDrawnSpeed) {
    engine::GameObject* plane = engine::GameObject::Create("Plane");
    plane->SetActive(false);
    plane->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    auto* mover = plane->AddComponent<SkyMoverView>();
    mover->xOffset = 2.0f;
    mover->yOffset = 0.5f;
    mover->xSpeedMin = 0.5f;
    mover->xSpeedMax = 1.0f;
    mover->ySpeedMin = -0.1f;
    mover->ySpeedMax = 0.1f;
    plane->SetActive(true);
    // Read before a frame has run, so this is the random offset alone, without drift.
    const engine::Vector3 start = plane->transform()->localPosition();
    EXPECT_LE(std::fabs(start.x - 1.0f), 2.0f);
    EXPECT_LE(std::fabs(start.y - 2.0f), 0.5f);
    EXPECT_EQ(start.z, 3.0f);
    EXPECT_GE(mover->speedX(), 0.5f);
    EXPECT_LE(mover->speedX(), 1.0f);
    Run(2.0f, 0.25f);
    const engine::Vector3 later = plane->transform()->localPosition();
    // The slack covers one frame of drift: at most 1.0 * 0.25 = 0.25 in x and 0.1 * 0.25 = 0.025
    // in y.
    EXPECT_NEAR(later.x - start.x, mover->speedX() * 2.0f, 0.3f);
    EXPECT_NEAR(later.y - start.y, mover->speedY() * 2.0f, 0.05f);
}

TEST_F(MoversTest, AWaveMoverBobsBetweenHalfTheAmplitudeBelowAndAboveWhereItWasPlaced) {
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    boat->SetActive(false);
    auto* wave = boat->AddComponent<WaveMover>();
    wave->amplitudeY = 2.0f;
    wave->duration = 1.0f;
    boat->SetActive(true);
    // Start values far outside the bob's range, so the first sample replaces both.
    float low = 100.0f, high = -100.0f;
    for (int i = 0; i < 240; ++i) {
        engine::World::Get().RunFrame(1.0f / 60.0f);
        low = std::min(low, boat->transform()->localPosition().y);
        high = std::max(high, boat->transform()->localPosition().y);
    }
    EXPECT_NEAR(low, -1.0f, 0.02f);
    EXPECT_NEAR(high, 1.0f, 0.02f);
}

TEST_F(MoversTest, AButtonPanelLightsOneLampAtATimeOnlyInItsActivePhases) {
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->SetActive(false);
    auto* buttons = panel->AddComponent<ButtonsDecoration>();
    // Equal limits leave nothing to chance: idle until 1 s, active until 2 s, idle until 3 s. The
    // samples fall at about 0.5, 1.1, 2.1 and 2.6 s.
    buttons->idleDurationMin = buttons->idleDurationMax = 1.0f;
    buttons->activityDurationMin = buttons->activityDurationMax = 1.0f;
    buttons->frameDuration = 0.1f;
    std::vector<engine::GameObject*> lamps;
    for (int i = 0; i < 4; ++i) {
        lamps.push_back(engine::GameObject::Create("Lamp"));
        buttons->items.emplace_back(lamps.back());
    }
    panel->SetActive(true);
    auto lit = [&] {
        int n = 0;
        for (engine::GameObject* lamp : lamps) n += lamp->activeSelf();
        return n;
    };
    Run(0.5f);
    EXPECT_FALSE(buttons->active());
    EXPECT_EQ(lit(), 4);  // untouched until the first active phase
    Run(0.6f);
    EXPECT_TRUE(buttons->active());
    EXPECT_EQ(lit(), 1);
    Run(1.0f);
    EXPECT_FALSE(buttons->active());
    // The lamp lit last stays on when the phase ends; comparing with this copy shows that no lamp
    // has changed later in the pause.
    std::vector<bool> quiet;
    for (engine::GameObject* lamp : lamps) quiet.push_back(lamp->activeSelf());
    Run(0.5f);
    for (std::size_t i = 0; i < lamps.size(); ++i) EXPECT_EQ(lamps[i]->activeSelf(), quiet[i]) << "lamp " << i;
    EXPECT_EQ(lit(), 1);
}

}  // namespace
