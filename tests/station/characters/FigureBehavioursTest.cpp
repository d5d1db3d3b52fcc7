/*
 * Plays small made-up figures through the idle, touch, sequence and panic behaviours and checks
 * what is on screen at chosen moments. The fixture registers animations with known lengths, so
 * each wait can be worked out from those lengths. Behaviours are created switched off, given their
 * figure and animation names, and then switched on, which starts them. Random choices are seeded,
 * and the tests mostly check that a round uses up its choices before any repeats, not which one
 * comes first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/object/Transform.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "station/characters/CharacterPanicAnimation.h"
#include "station/characters/DecorationCharacterController.h"
#include "station/characters/IdlePlusTouchAnimation.h"
#include "station/characters/SimpleCharacterController.h"
#include "station/characters/SpineIdleAnimationController.h"
#include "station/characters/TestFigureData.h"

using namespace kelvaro;
using figure_test::Playing;
using figure_test::RunFor;

namespace {

constexpr const char* FIGURE = "test/figure";

class FigureBehaviours : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // A fixed seed makes the random picks and delays the same on each run.
        engine::Random::SetMasterSeed(5);
        // The data has to be registered before MakeFigure asks for it by path. The waits in the
        // tests depend on these lengths in seconds: extras and panic last 0.5, the others 1.
        figure_test::PutFigure(FIGURE, {{"idle", 1.0f},
                                        {"extra-a", 0.5f},
                                        {"extra-b", 0.5f},
                                        {"extra-c", 0.5f},
                                        {"laugh", 1.0f},
                                        {"jump", 1.0f},
                                        {"spin", 1.0f},
                                        {"panic", 0.5f}});
        figure = figure_test::MakeFigure("Figure", FIGURE);
    }
    void TearDown() override { engine::World::Get().Reset(); }

    // A component on a switched-off object, so that its fields are set before it wakes.
    template <class T>
    T* MakeOff() {
        engine::GameObject* object = engine::GameObject::Create("Behaviour");
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    engine::SkeletonAnimation* figure = nullptr;
};

TEST_F(FigureBehaviours, ATouchDuringAReactionIsIgnoredAndEveryGroupComesOnceARound) {
    auto* touch = MakeOff<IdlePlusTouchAnimation>();
    touch->skeletonAnimation = figure;
    touch->idleAnimation = {"idle", AudioId::None};
    // Two groups: the first holds only "laugh", the second offers "jump" or "spin". A touch uses
    // up a whole group, so two touches finish a round even though there are three animations.
    touch->triggerAnimation = {{{{"laugh", AudioId::None}}}, {{{"jump", AudioId::None}, {"spin", AudioId::None}}}};
    touch->gameObject()->SetActive(true);
    RunFor(0.1f);
    EXPECT_EQ(Playing(figure), "idle");
    ASSERT_EQ(touch->triggerAnimationIds().size(), 2u);

    std::set<std::string> groups;
    touch->OnCharacterTouched();
    const std::string first = Playing(figure);
    groups.insert(first == "laugh" ? "laugh" : "jump-or-spin");
    EXPECT_FALSE(touch->acceptingInput());
    // Half of the one-second reaction has passed. The second touch must neither change the
    // animation nor take another group, so one id remains.
    RunFor(0.5f);
    touch->OnCharacterTouched();  // still reacting
    EXPECT_EQ(Playing(figure), first);
    EXPECT_EQ(touch->triggerAnimationIds().size(), 1u);

    // Together with the 0.5 above this makes 1.1 seconds, just past the end of the reaction, so
    // idle is back and touches count again.
    RunFor(0.6f);
    EXPECT_TRUE(touch->acceptingInput());
    EXPECT_EQ(Playing(figure), "idle");
    touch->OnCharacterTouched();
    const std::string second = Playing(figure);
    groups.insert(second == "laugh" ? "laugh" : "jump-or-spin");
    // Two names in the set mean that the second touch drew the other group, whichever one came
    // first.
    EXPECT_EQ(groups.size(), 2u);
    // The last reaction refills the list for the next round.
    RunFor(1.1f);
    EXPECT_TRUE(touch->acceptingInput());
    EXPECT_EQ(touch->triggerAnimationIds().size(), 2u);
}

// Switching the object off in mid-reaction must not leave it deaf to touches for good.
TEST_F(FigureBehaviours, AReactionCutOffBySwitchingOffEndsWhenTheFigureReturns) {
    auto* touch = MakeOff<IdlePlusTouchAnimation>();
    touch->skeletonAnimation = figure;
    touch->idleAnimation = {"idle", AudioId::None};
    touch->triggerAnimation = {{{{"laugh", AudioId::None}}}, {{{"jump", AudioId::None}}}};
    touch->gameObject()->SetActive(true);
    RunFor(0.1f);
    touch->OnCharacterTouched();
    touch->gameObject()->SetActive(false);
    RunFor(2.0f);
    touch->gameObject()->SetActive(true);
    // Input is accepted as soon as the object is switched on, before any frame runs. The group
    // used by the interrupted reaction stays spent, so one of the two ids is left.
    EXPECT_TRUE(touch->acceptingInput());
    EXPECT_EQ(touch->triggerAnimationIds().size(), 1u);
}

TEST_F(FigureBehaviours, IdlePlusTouchPlaysEveryExtraAnimationBeforeRepeatingOne) {
    auto* touch = MakeOff<IdlePlusTouchAnimation>();
    touch->skeletonAnimation = figure;
    touch->idleAnimation = {"idle", AudioId::None};
    touch->extraAnimations = {{"extra-a", AudioId::None}, {"extra-b", AudioId::None}, {"extra-c", AudioId::None}};
    // Equal limits make the pause exactly one second. With 0.5 for each extra a cycle takes about
    // 1.5 seconds, so the 12 seconds below hold roughly eight extras, more than the six needed.
    touch->timeMin = touch->timeMax = 1.0f;
    touch->gameObject()->SetActive(true);
    std::vector<std::string> played;
    std::string before;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        engine::World::Get().RunFrame(figure_test::FRAME);
        const std::string now = Playing(figure);
        // An extra stays current for about 30 frames but is recorded only on the first, when the
        // name changes. Idle between two extras makes a repeat of the same name count again.
        if (now != "idle" && now != before) played.push_back(now);
        before = now;
    }
    ASSERT_GE(played.size(), 6u);
    // Each block of three must contain all three extras, which proves two full rounds without a
    // repeat inside either.
    EXPECT_EQ(std::set<std::string>(played.begin(), played.begin() + 3).size(), 3u);
    EXPECT_EQ(std::set<std::string>(played.begin() + 3, played.begin() + 6).size(), 3u);
}

TEST_F(FigureBehaviours, SpineIdleCyclesItsExtrasAndStopsOnRequest) {
    auto* idle = MakeOff<SpineIdleAnimationController>();
    idle->skeletonAnimation = figure;
    idle->idleAnimation = {"idle", AudioId::None};
    idle->extraAnimations = {{"extra-a", AudioId::None}, {"extra-b", AudioId::None}};
    idle->timeMin = idle->timeMax = 1.0f;
    idle->gameObject()->SetActive(true);
    RunFor(0.05f);
    // This behaviour opens with an extra instead of waiting first. The extra ends at 0.5 seconds
    // and the next starts near 1.5, so the checks at about 0.65 and 1.65 seconds meet idle and
    // then the other extra.
    const std::string first = Playing(figure);
    EXPECT_TRUE(first == "extra-a" || first == "extra-b");
    RunFor(0.6f);
    EXPECT_EQ(Playing(figure), "idle");
    RunFor(1.0f);
    EXPECT_NE(Playing(figure), first);
    EXPECT_NE(Playing(figure), "idle");
    // The request comes while an extra is playing; the figure must have settled on idle when the
    // five seconds are over.
    idle->StopIdle();
    RunFor(5.0f);
    EXPECT_EQ(Playing(figure), "idle");
}

// The same behaviour drives a SkeletonGraphic here. With a single extra the choice is certain, so
// the test can name the animation it expects.
TEST_F(FigureBehaviours, TheInterfaceVariantPlaysOnAnInterfaceFigure) {
    engine::GameObject* object = engine::GameObject::Create("Badge");
    auto* badge = object->AddComponent<engine::SkeletonGraphic>();
    badge->dataPath = FIGURE;
    auto* idle = MakeOff<UISpineIdleAnimationController>();
    idle->skeletonAnimation = badge;
    idle->idleAnimation = {"idle", AudioId::None};
    idle->extraAnimations = {{"extra-a", AudioId::None}};
    idle->gameObject()->SetActive(true);
    RunFor(0.05f);
    ASSERT_TRUE(badge->IsValid());
    EXPECT_EQ(badge->animationState()->GetCurrent(0)->animationName(), "extra-a");
}

TEST_F(FigureBehaviours, DecorationTouchesDrawEveryAnimationOnceBeforeAnyRepeats) {
    auto* deco = MakeOff<DecorationCharacterController>();
    deco->skeletonAnimation = figure;
    deco->idleAnimationNames = {"idle"};
    deco->touchAnimationNames = {"laugh", "jump", "spin"};
    deco->gameObject()->SetActive(true);
    RunFor(0.6f);
    EXPECT_EQ(Playing(figure), "idle");
    std::set<std::string> touched;
    // Three touches must produce three different names; a repeat within the round would leave the
    // set with fewer. The wait of 1.1 seconds outlasts each one-second reaction, so every touch
    // starts from idle.
    for (int i = 0; i < 3; ++i) {
        deco->OnTouch();
        // The frame lets the touch take effect on the figure before its animation is read.
        engine::World::Get().RunFrame(figure_test::FRAME);
        touched.insert(Playing(figure));
        RunFor(1.1f);
        EXPECT_EQ(Playing(figure), "idle");
    }
    EXPECT_EQ(touched, (std::set<std::string>{"laugh", "jump", "spin"}));
}

// The first name starts by itself when the object wakes, and each call moves on by one. A call
// after the last name changes nothing: there is no wrap to "jump".
TEST_F(FigureBehaviours, SimpleSequenceStepsOnAndStaysPastTheEnd) {
    auto* simple = MakeOff<SimpleCharacterController>();
    simple->skeletonAnimation = figure;
    simple->animationNames = {"jump", "spin"};
    simple->gameObject()->SetActive(true);
    RunFor(0.05f);
    EXPECT_EQ(Playing(figure), "jump");
    simple->StartNextAnimationLoop();
    EXPECT_EQ(Playing(figure), "spin");
    simple->StartNextAnimationLoop();
    EXPECT_EQ(Playing(figure), "spin");
}

// The index names the spot the figure is running to. It goes from 0 at x = 4 to 1 at x = -4 and
// back to 0, and the flip follows the side on which the target lies.
TEST_F(FigureBehaviours, APanicRunGoesRoundItsSpotsFacingWhereItRuns) {
    auto* panic = MakeOff<CharacterPanicAnimation>();
    engine::GameObject* container = figure->gameObject();
    panic->characterContainer = container;
    panic->skeletonAnimation = figure;
    for (const float x : {4.0f, -4.0f}) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        spot->transform()->SetPosition({x, 0.0f, 0.0f});
        panic->runningPositions.push_back(spot);
    }
    panic->gameObject()->SetActive(true);
    RunFor(0.05f);
    EXPECT_EQ(Playing(figure), "panic");
    EXPECT_TRUE(figure->skeleton()->flipX());  // the target lies to the right
    RunFor(0.7f);                               // 4 units at 8 per second, give or take a fifth
    // At the slowest speed, 6.4 units per second, the first 4 units take 0.625 seconds, so after
    // 0.75 in total the figure has turned towards the second spot.
    EXPECT_EQ(panic->currentRunningPositionIndex(), 1);
    EXPECT_FALSE(figure->skeleton()->flipX());
    // The second leg is 8 units long, twice the first, and takes about one second at the middle
    // speed.
    RunFor(1.1f);
    EXPECT_EQ(panic->currentRunningPositionIndex(), 0);
}

}  // namespace
