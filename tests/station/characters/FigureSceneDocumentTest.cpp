/*
 * Loads two small scene documents as JSON text and checks that the components come out wired and
 * working. The first test follows a chain: the loader fills the officer's fields, the autostart
 * puts the figure into its one configured state, and invoking the touch event moves the controller
 * and the figure to the tickle state together. The second does the same for a clown whose reaction
 * groups come from nested lists. Both read the log right after loading, before they run frames or
 * send a touch.
 */
#include <gtest/gtest.h>

#include "decorations/TouchReaction.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/SceneLoader.h"
#include "station/characters/CharacterSpineController.h"
#include "station/characters/IdleCharacterController.h"
#include "station/characters/IdlePlusTouchAnimation.h"
#include "station/characters/TestFigureData.h"

using namespace kelvaro;
using figure_test::Playing;
using figure_test::RunFor;

namespace {

class FigureSceneDocument : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset forgets figure data cached by an earlier test, and the fixed seed makes random
        // picks repeat from run to run.
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(9);
    }
    void TearDown() override { engine::World::Get().Reset(); }
};

TEST_F(FigureSceneDocument, AnOfficerReadsItsFieldsAndATouchTriggerTicklesIt) {
    // Capturing must begin before the load, because the loop below judges what the loader itself
    // logged.
    engine::LogCapture log;
    const auto roots = engine::SceneLoader::LoadText(R"({"objects": [
      {"name": "Officer", "components": [
        {"type": "IdleCharacterController", "fields": {
          "spineCharacterController": "Officer/Figure", "characterContainer": "Officer/Figure",
          "positions": ["Officer/SpotA"], "autostart": true,
          "stateConfigurations": [{"state": "Wave", "probability": 3, "durationMin": 4, "durationMax": 5}]}},
        {"type": "TouchReaction", "fields": {"squash": 0, "onTouched": [
          {"target": {"path": "Officer", "type": "IdleCharacterController"}, "method": "StartTickling"}]}}
      ], "children": [
        {"name": "Figure", "components": [
          {"type": "SkeletonAnimation", "fields": {"dataPath": "skeletons/RegularCop"}},
          {"type": "CharacterSpineController", "fields": {"skeletonAnimation": "Officer/Figure"}}]},
        {"name": "SpotA", "transform": {"position": [5, 0, 0]}}
      ]}]})",
                                                     "officer.json");
    ASSERT_EQ(roots.size(), 1u);
    // Anything logged above Info during the load fails the test and prints its text.
    for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    auto* idle = roots[0]->GetComponent<IdleCharacterController>();
    ASSERT_NE(idle, nullptr);
    ASSERT_EQ(idle->stateConfigurations.size(), 1u);
    EXPECT_EQ(idle->stateConfigurations[0].state, IdleCharacterController::State::Wave);
    EXPECT_EQ(idle->stateConfigurations[0].probability, 3);
    // 0.2 s is 12 frames, enough to pass the short autostart delay, and well inside the 4 to 5 s
    // that the wave lasts.
    RunFor(0.2f);
    auto* spine = idle->spineCharacterController.Get();
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->state, CharacterSpineController::State::Wave);
    // Invoking the event directly needs no pointer input. The tickle can only follow if the target
    // path, component type and method name in the document were resolved to this controller.
    roots[0]->GetComponent<TouchReaction>()->onTouched.Invoke();
    EXPECT_EQ(spine->state, CharacterSpineController::State::Tickle);
    EXPECT_EQ(idle->state(), IdleCharacterController::InternalState::Tickling);
}

TEST_F(FigureSceneDocument, AFigureReadsItsReactionGroupsFromTheDocument) {
    // The data has to be cached after SetUp's reset and before the load, since the document's
    // dataPath refers to it by this path.
    figure_test::PutFigure("test/figure", {{"idle", 1.0f}, {"laugh", 1.0f}, {"jump", 1.0f}});
    engine::LogCapture log;
    const auto roots = engine::SceneLoader::LoadText(R"({"objects": [
      {"name": "Clown", "components": [
        {"type": "SkeletonAnimation", "fields": {"dataPath": "test/figure"}},
        {"type": "IdlePlusTouchAnimation", "fields": {"skeletonAnimation": "Clown",
          "idleAnimation": {"animationId": "idle", "soundId": "None"},
          "triggerAnimation": [{"animations": [{"animationId": "laugh", "soundId": "StaffTickle"}]},
                               {"animations": [{"animationId": "jump"}]}]}}]}]})",
                                                     "clown.json");
    ASSERT_EQ(roots.size(), 1u);
    for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    auto* touch = roots[0]->GetComponent<IdlePlusTouchAnimation>();
    ASSERT_EQ(touch->triggerAnimation.size(), 2u);
    // Two groups with one animation each give two ids.
    EXPECT_EQ(touch->triggerAnimationIds().size(), 2u);
    touch->OnCharacterTouched();
    const std::string reaction = Playing(roots[0]->GetComponent<engine::SkeletonAnimation>());
    // Which group answers is left to chance, so either animation passes; still playing "idle" or
    // nothing would fail.
    EXPECT_TRUE(reaction == "laugh" || reaction == "jump") << reaction;
}

}  // namespace
