/*
 * Runs an idle officer built in code through its life: the delayed start, weighted draws of
 * states, walks between spots, locks and tickles. A test adds its spots, then calls Begin, which
 * hands over the state configurations and activates the object; after that, time passes only
 * through RunFor or single frames. Results are read in two places, the controller's own internal
 * state and the state it gives to the figure's spine controller. Durations are chosen so that a
 * state either lasts through the whole check or ends at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/base/Random.h"
#include "platform/object/Transform.h"
#include "station/characters/CharacterSpineController.h"
#include "station/characters/IdleCharacterController.h"
#include "station/characters/TestFigureData.h"

using namespace kelvaro;
using figure_test::RunFor;
using Config = IdleCharacterController::StateConfiguration;
using IdleState = IdleCharacterController::State;
using Internal = IdleCharacterController::InternalState;
using FigureState = CharacterSpineController::State;

namespace {

class IdleOfficer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(11);
        engine::GameObject* root = engine::GameObject::Create("Officer");
        // The root stays inactive while the components are added and linked, so the controller
        // does not start before Begin has given it its configurations.
        root->SetActive(false);
        container = engine::GameObject::Create("Container");
        container->transform()->SetParent(root->transform());
        figure = container->AddComponent<engine::SkeletonAnimation>();
        figure->dataPath = "skeletons/RegularCop";
        spine = container->AddComponent<CharacterSpineController>();
        spine->skeletonAnimation = figure;
        idle = root->AddComponent<IdleCharacterController>();
        idle->spineCharacterController = spine;
        idle->characterContainer = container;
        this->root = root;
    }
    void TearDown() override { engine::World::Get().Reset(); }

    // Spots have to be added before time runs, and their distances are measured from the
    // container, which starts at x 0.
    void AddSpot(float x) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        spot->transform()->SetPosition({x, 0.0f, 0.0f});
        idle->positions.push_back(spot);
    }
    // The configurations are set before activation, as the start delay begins to count once the
    // object is active.
    void Begin(std::vector<Config> configs) {
        idle->stateConfigurations = std::move(configs);
        root->SetActive(true);
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* container = nullptr;
    engine::SkeletonAnimation* figure = nullptr;
    CharacterSpineController* spine = nullptr;
    IdleCharacterController* idle = nullptr;
};

TEST(IdleCharacterControllerPick, TheFirstRunningTotalAboveTheDrawWins) {
    // The running totals are 2, 2 and 3. Draws 0 and 1 are below 2 and pick index 0. Draw 2 is not
    // below either 2, so it skips the zero weight and picks index 2. Draw 3 is below none and
    // gives -1.
    const std::vector<Config> weights = {{IdleState::Idle, 2}, {IdleState::Wave, 0}, {IdleState::IdleSpecial, 1}};
    struct Case {
        int r;
        int picked;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{3, -1}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(IdleCharacterController::PickConfiguration(weights, c.r), c.picked);
    }
    // With a total weight of 0 even draw 0 finds no total above it, so the caller must be ready
    // for -1.
    EXPECT_EQ(IdleCharacterController::PickConfiguration({{IdleState::Idle, 0}}, 0), -1);
}

TEST_F(IdleOfficer, WeightsTwoZeroOneDrawTheFirstTwiceAsOftenAndTheSecondNever) {
    // Each state lasts one frame, so each frame shows one draw.
    Begin({{IdleState::Idle, 2, 0.0f, 0.0f}, {IdleState::Wave, 0, 0.0f, 0.0f}, {IdleState::IdleSpecial, 1, 0.0f, 0.0f}});
    // Gets past the start delay first, so frames before the first draw are not counted.
    RunFor(0.2f);
    std::map<FigureState, int> seen;
    for (int frame = 0; frame < 3000; ++frame) {
        engine::World::Get().RunFrame(figure_test::FRAME);
        ++seen[spine->state];
    }
    EXPECT_EQ(seen[FigureState::Wave], 0);
    ASSERT_GT(seen[FigureState::IdleSpecial], 0);
    const double ratio = static_cast<double>(seen[FigureState::Idle]) / seen[FigureState::IdleSpecial];
    // Weights 2 and 1 over 3000 frames give about 2000 to 1000. The tolerance leaves room for
    // chance, while the zero weight above must give exactly none.
    EXPECT_NEAR(ratio, 2.0, 0.3);
}

TEST_F(IdleOfficer, StartsAfterATenthOfASecondOnlyWithAutostart) {
    for (const bool autostart : {true, false}) {
        SCOPED_TRACE(autostart);
        // Builds a fresh world and officer for this pass, since a started controller could not
        // show the delay again.
        SetUp();
        idle->autostart = autostart;
        Begin({{IdleState::Wave, 1, 5.0f, 5.0f}});
        // Three frames, 0.05 s, are too early for the start; six more make 0.15 s, just past it.
        RunFor(0.05f);
        EXPECT_EQ(spine->state, FigureState::None);
        RunFor(0.1f);
        EXPECT_EQ(spine->state, autostart ? FigureState::Wave : FigureState::None);
        EXPECT_EQ(idle->state(), autostart ? Internal::Active : Internal::None);
    }
}

TEST_F(IdleOfficer, LocksCountAndOnlyTheLastResumeRestarts) {
    Begin({{IdleState::Wave, 1, 5.0f, 5.0f}});
    RunFor(0.2f);
    idle->StopIdleAnimation(true);
    idle->StopIdleAnimation(true);
    // Stands for another user of the figure while the idling is locked. One resume of two leaves
    // the lock at 1, and Ask must survive the half second that follows.
    spine->SetState(FigureState::Ask);
    idle->ResumeIdleAnimation();
    EXPECT_EQ(idle->state(), Internal::Locked);
    EXPECT_EQ(idle->restartLock(), 1);
    RunFor(0.5f);
    EXPECT_EQ(spine->state, FigureState::Ask);
    idle->ResumeIdleAnimation();
    EXPECT_EQ(idle->state(), Internal::Active);
    EXPECT_EQ(spine->state, FigureState::Wave);
    // A stop without a lock is undone by one resume.
    idle->StopIdleAnimation(false);
    EXPECT_EQ(idle->state(), Internal::Inactive);
    idle->ResumeIdleAnimation();
    EXPECT_EQ(idle->state(), Internal::Active);
}

TEST_F(IdleOfficer, AStopKillsTheWalkWhereItIs) {
    AddSpot(6.0f);
    Begin({{IdleState::Moving, 1, 0.0f, 0.0f}});
    // The walk begins after about 0.1 s, and 6 units at roughly 3 per second take about 2 s, so
    // the stop falls in mid-walk.
    RunFor(0.5f);
    ASSERT_EQ(spine->state, FigureState::Walk);
    EXPECT_EQ(spine->direction, CharacterDirection::Right);
    idle->StopIdleAnimation(true);
    const float x = container->transform()->position().x;
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(container->transform()->position().x, x);
    EXPECT_LT(x, 6.0f);
}

TEST_F(IdleOfficer, WalksOnlyToSpotsFartherThanOneUnit) {
    AddSpot(0.5f);  // too near
    AddSpot(-3.0f);
    Begin({{IdleState::Moving, 1, 0.0f, 0.0f}});
    // From x 0 the spot at 0.5 is too near, which leaves only -3 and makes the direction certain.
    RunFor(0.2f);
    EXPECT_EQ(spine->state, FigureState::Walk);
    EXPECT_EQ(spine->direction, CharacterDirection::Left);
    // 3 units at 3 per second, give or take a fifth: it has arrived and turned back to the far spot.
    RunFor(1.3f);
    // At the slowest, 2.4 units per second, 3 units take 1.25 s of the 1.4 s or so since the
    // start. From -3 the spot at 0.5 is 3.5 units away and now counts as far, and that way back is
    // not yet finished.
    EXPECT_EQ(spine->direction, CharacterDirection::Right);
}

TEST_F(IdleOfficer, WithEverySpotNearItStandsAfterItsFirstMove) {
    AddSpot(0.5f);
    AddSpot(-0.9f);
    Begin({{IdleState::Moving, 1, 0.0f, 0.0f}});
    RunFor(2.0f);
    // Neither 0.5 nor 0.9 is more than one unit away, so there is no target. The figure is left
    // without a state, yet the controller remains Active.
    EXPECT_EQ(spine->state, FigureState::None);
    EXPECT_FLOAT_EQ(container->transform()->position().x, 0.0f);
    EXPECT_EQ(idle->state(), Internal::Active);
}

TEST_F(IdleOfficer, ATickleGigglesThenWalksOnAndIsIgnoredUnlessActive) {
    AddSpot(4.0f);
    Begin({{IdleState::Idle, 1, 10.0f, 10.0f}});
    idle->StartTickling();  // not started yet
    EXPECT_EQ(idle->state(), Internal::None);
    EXPECT_EQ(spine->state, FigureState::None);
    RunFor(0.2f);
    idle->StartTickling();
    EXPECT_EQ(idle->state(), Internal::Tickling);
    EXPECT_EQ(spine->state, FigureState::Tickle);
    idle->StartTickling();  // a second tickle does not start over
    RunFor(0.9f);
    EXPECT_EQ(idle->state(), Internal::Tickling);
    RunFor(0.7f);
    EXPECT_EQ(idle->state(), Internal::Active);
    // The only configured state is Idle, so this walk comes from the end of the tickle and not
    // from a draw. It needs the spot at 4 as its target.
    EXPECT_EQ(spine->state, FigureState::Walk);

    idle->StopIdleAnimation(true);
    idle->StartTickling();
    // A tickle during a lock must not replace Locked, or the pending resume would no longer match
    // the state.
    EXPECT_EQ(idle->state(), Internal::Locked);
}

}  // namespace
