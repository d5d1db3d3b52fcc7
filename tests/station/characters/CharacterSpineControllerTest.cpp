/*
 * Tests how a character's state and direction become an animation and a mirrored figure, and how a
 * holder picks the figure that fits a body type. The state tests drive a controller on one
 * skeleton and step the world frame by frame, because some states show their animation only after
 * the next update. The holder tests read which objects are switched on after each choice. The last
 * test loads the components from a scene text and checks that holder and controller end up
 * pointing at the same figure.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/utils/AnimationUtils.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/SceneLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "station/characters/CharacterSpineController.h"
#include "station/characters/CharacterSpineSkeletonController.h"
#include "station/characters/SpecialCharacterContainer.h"

using namespace kelvaro;
using engine::GameObject;
using engine::SkeletonAnimation;
using State = CharacterSpineController::State;
using Direction = CharacterSpineController::Direction;

namespace {

class CharacterSpineControllerStates : public ::testing::Test {
protected:
    // The figure gets a data path but no Initialize call, so the tests rely on the controller or a
    // frame to bring it up. Both pointers belong to the world and dangle once it is reset.
    void SetUp() override {
        engine::World::Get().Reset();
        GameObject* g = GameObject::Create("Officer");
        figure = g->AddComponent<SkeletonAnimation>();
        figure->dataPath = "skeletons/RegularCop";
        controller = g->AddComponent<CharacterSpineController>();
        controller->skeletonAnimation = figure;
    }
    void TearDown() override { engine::World::Get().Reset(); }
    static void Frame() { engine::World::Get().RunFrame(1.0f / 60.0f); }
    // The entry on track 0, or null when the track holds nothing. It needs a figure whose
    // animation state already exists.
    engine::TrackEntry* Current() const { return figure->animationState()->GetCurrent(0).get(); }

    SkeletonAnimation* figure = nullptr;
    CharacterSpineController* controller = nullptr;
};

// Each row gives a state's animation, whether it is queued, whether it loops and whether it
// mirrors the figure for Direction::Right. Walk to the right flips the skeleton; Wave to the right
// stores the direction but leaves the figure unflipped.
TEST_F(CharacterSpineControllerStates, EachStatePlaysItsAnimationQueuedOrSetLoopingOrOnce) {
    struct Case {
        State state;
        const char* animation;
        bool queued;
        bool loop;
        bool turns;
    };
    const Case cases[] = {
        {State::None, "blink", true, true, false},         {State::Idle, "blink", true, true, false},
        {State::Walk, "walk", true, true, true},           {State::Run, "run", true, true, true},
        {State::Jump, "jump-on", true, false, true},       {State::Slide, "slide", true, true, false},
        {State::IdleSpecial, "idle", true, true, false},   {State::Wave, "wave", true, true, false},
        {State::Ask, "ask", true, true, false},            {State::Panic, "panic", true, true, true},
        {State::Tickle, "tickle", true, true, false},      {State::StandMask, "stand-mask", false, true, false},
        {State::RunMask, "run-mask", false, true, true},   {State::TakeMaskOff, "mask-off", false, false, false},
        {State::StandMaskOff, "stand-mask-off", false, true, false},
        {State::ThrowMask, "mask-throw", false, false, false},
        {State::Climb, "climb", false, true, true},        {State::ShootWater, "shoot", false, true, true},
        {State::LureLevel, "lure-level", false, true, false}, {State::LureUp, "lure-up", false, true, true},
        {State::Cheer, "cheer", false, true, false},       {State::Shocked, "shock", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        controller->SetState(State::Idle, Direction::Left);
        // Idle does not turn the figure itself, so without this call a flip left by the previous
        // case would survive and spoil the next non-turning row.
        controller->SetDirection(Direction::Left);
        Frame();
        controller->SetState(c.state, Direction::Right);
        EXPECT_EQ(controller->state, c.state);
        EXPECT_EQ(controller->direction, Direction::Right);
        // Queued states wait behind the emptied track; set ones replace it at once.
        ASSERT_NE(Current(), nullptr);
        // Right after SetState a queued state still shows the empty animation, while a set one
        // such as "climb" is already current. One frame later both kinds must show their own
        // animation.
        EXPECT_EQ(Current()->IsEmptyAnimation(), c.queued);
        Frame();
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(Current()->animationName(), c.animation);
        EXPECT_EQ(Current()->loop, c.loop);
        EXPECT_EQ(figure->skeleton()->flipX(), c.turns);
    }
}

// Setting Panic again must not restart it, but the new direction still has to take effect.
TEST_F(CharacterSpineControllerStates, APanicGoesOnWithoutStartingOverAndLeftTurnsBack) {
    controller->SetState(State::Panic, Direction::Right);
    // Ten frames carry the panic well past the emptied track it was queued behind, so the entry
    // kept below is the panic itself.
    for (int i = 0; i < 10; ++i) Frame();
    engine::TrackEntry* running = Current();
    ASSERT_EQ(running->animationName(), "panic");
    controller->SetState(State::Panic, Direction::Left);
    // The same entry object means the animation keeps its time; a restart would have put a new
    // entry on the track.
    EXPECT_EQ(Current(), running);
    EXPECT_FALSE(figure->skeleton()->flipX());
    Frame();
    EXPECT_EQ(Current(), running);
}

TEST_F(CharacterSpineControllerStates, AValuePastTheTableOnlyClearsTheTrack) {
    controller->SetState(State::Cheer, Direction::Left);
    Frame();
    // The states of the table above run from 0 to 21, so 22 is the first value without an
    // animation. The controller still stores it and clears Cheer from the track.
    controller->SetState(static_cast<State>(22), Direction::Right);
    for (int i = 0; i < 3; ++i) Frame();
    // Depending on how far the clearing has come, the track may hold nothing or an empty entry;
    // both count as cleared.
    EXPECT_TRUE(!Current() || Current()->IsEmptyAnimation());
    EXPECT_EQ(controller->state, static_cast<State>(22));
}

// The state is recorded before or despite the missing figure, and the message names the game
// object, here Officer, so that the faulty scene entry can be found.
TEST_F(CharacterSpineControllerStates, WithoutAFigureItKeepsTheStateAndSaysSo) {
    engine::LogCapture log;
    controller->skeletonAnimation = nullptr;
    controller->SetState(State::Wave, Direction::Right);
    EXPECT_EQ(controller->state, State::Wave);
    EXPECT_TRUE(log.Contains("[CharacterSpineController::SetState] Officer has no skeletonAnimation"));
}

// The duration comes from the animation state's data, so the figure is initialized by hand and no
// frame is needed. An unknown name and a null state both give 0, which callers cannot tell apart.
TEST_F(CharacterSpineControllerStates, AnimationDurationsAreLookedUpByName) {
    figure->Initialize();
    EXPECT_GT(AnimationUtils::GetAnimationDuration(figure->animationState(), "wave"), 0.5f);
    EXPECT_EQ(AnimationUtils::GetAnimationDuration(figure->animationState(), "moonwalk"), 0.0f);
    EXPECT_EQ(AnimationUtils::GetAnimationDuration(nullptr, "wave"), 0.0f);
}

// The holder has three entries, each with a world figure and an interface figure. The first and
// last share the RegularCop type, so the tests can tell whether the first match wins.
class CharacterSpineSkeletonHolder : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        GameObject* root = GameObject::Create("Holder");
        holder = root->AddComponent<CharacterSpineSkeletonController>();
        const AtlasTypeId types[] = {AtlasTypeId::RegularCop, AtlasTypeId::BigCrook, AtlasTypeId::RegularCop};
        for (int i = 0; i < 3; ++i) {
            GameObject* world = GameObject::Create("World" + std::to_string(i));
            world->transform()->SetParent(root->transform());
            GameObject* ui = GameObject::Create("UI" + std::to_string(i));
            ui->transform()->SetParent(root->transform());
            holder->skeletons.push_back(
                {types[i], world->AddComponent<SkeletonAnimation>(), ui->AddComponent<engine::SkeletonGraphic>()});
        }
    }
    void TearDown() override { engine::World::Get().Reset(); }
    // Writes one digit per entry in list order, '1' for switched on, so "010" means that only the
    // second figure is on. It reads each object's own flag and ignores its parents.
    std::string Active(bool ui) const {
        std::string out;
        for (const GenderSkeletonData& e : holder->skeletons) {
            const GameObject* g = ui ? e.skeletonAnimationUI->gameObject() : e.skeletonAnimation->gameObject();
            out += g->activeSelf() ? '1' : '0';
        }
        return out;
    }
    CharacterSpineSkeletonController* holder = nullptr;
};

// Choosing a type switches the first match on and the other figures off. A type without an entry
// returns null and leaves none of them on, as TallCop does with "000". World and interface figures
// are handled by separate calls.
TEST_F(CharacterSpineSkeletonHolder, ShowsOnlyTheFirstFigureOfTheBodyType) {
    EXPECT_EQ(holder->SetSkeleton(AtlasTypeId::BigCrook), holder->skeletons[1].skeletonAnimation.Get());
    EXPECT_EQ(Active(false), "010");
    // A reused holder shows one figure, not the new one beside an old one after it.
    EXPECT_EQ(holder->SetSkeleton(AtlasTypeId::RegularCop), holder->skeletons[0].skeletonAnimation.Get());
    EXPECT_EQ(Active(false), "100");
    EXPECT_EQ(holder->SetSkeleton(AtlasTypeId::TallCop), nullptr);
    EXPECT_EQ(Active(false), "000");
    EXPECT_EQ(Active(true), "111");  // the interface figures are left alone

    EXPECT_EQ(holder->SetSkeletonUI(AtlasTypeId::BigCrook), holder->skeletons[1].skeletonAnimationUI.Get());
    EXPECT_EQ(Active(true), "010");
    EXPECT_EQ(holder->SetSkeletonUI(AtlasTypeId::None), nullptr);
    EXPECT_EQ(Active(true), "000");
}

TEST_F(CharacterSpineSkeletonHolder, EntriesWithoutAFigureAreSkipped) {
    // Entry 0 has the right type but no figure, so the search must go on to entry 2 instead of
    // returning null. The entry in between is still switched off.
    holder->skeletons[0].skeletonAnimation = nullptr;
    EXPECT_EQ(holder->SetSkeleton(AtlasTypeId::RegularCop), holder->skeletons[2].skeletonAnimation.Get());
    EXPECT_FALSE(holder->skeletons[1].skeletonAnimation->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST(CharacterSceneDocuments, WireTheHolderTheControllerAndTheContainer) {
    engine::World::Get().Reset();
    engine::LogCapture log;
    // Figures are referred to by path from the root, such as "Cell/Slim", although those children
    // come later in the text than the components using them. Enum fields are given by name.
    const auto roots = engine::SceneLoader::LoadText(R"({"objects": [
        {"name": "Cell", "components": [
            {"type": "CharacterSpineSkeletonController", "fields": {"skeletons": [
                {"type": "BigCrook", "skeletonAnimation": {"path": "Cell/Big", "type": "SkeletonAnimation"}},
                {"type": "RegularCrookFemale", "skeletonAnimation": {"path": "Cell/Slim", "type": "SkeletonAnimation"}}]}},
            {"type": "CharacterSpineController", "fields": {"state": "Wave", "direction": "Right",
                "container": "Cell", "skeletonAnimation": {"path": "Cell/Slim", "type": "SkeletonAnimation"}}},
            {"type": "SpecialCharacterContainer", "fields": {"id": "Kitchen"}}],
         "children": [
            {"name": "Big", "components": [{"type": "SkeletonAnimation", "fields": {"dataPath": "skeletons/BigCrook"}}]},
            {"name": "Slim", "components": [{"type": "SkeletonAnimation", "fields": {"dataPath": "skeletons/RegularCrookFemale"}}]}]}
    ]})", "scenes/Cell.json");
    ASSERT_EQ(roots.size(), 1u);
    // A complete scene must load without a single log line; whatever was logged is reported as a
    // failure with its text.
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
    auto* holder = roots[0]->GetComponent<CharacterSpineSkeletonController>();
    auto* controller = roots[0]->GetComponent<CharacterSpineController>();
    ASSERT_TRUE(holder && controller);
    ASSERT_EQ(holder->skeletons.size(), 2u);
    EXPECT_EQ(holder->skeletons[1].type, AtlasTypeId::RegularCrookFemale);
    EXPECT_EQ(controller->state, State::Wave);
    EXPECT_EQ(controller->direction, Direction::Right);
    EXPECT_EQ(controller->container.Get(), roots[0]);
    EXPECT_EQ(roots[0]->GetComponent<SpecialCharacterContainer>()->id, "Kitchen");

    // Dressing the cell's crook, as the jail does.
    SkeletonAnimation* figure = holder->SetSkeleton(CharacterAttributes::GetAtlasTypeId(CharacterId::Gisela));
    // Gisela's body is RegularCrookFemale, which selects the second entry, "Cell/Slim". The
    // controller refers to that figure too, so states set on it animate the crook being shown.
    ASSERT_EQ(figure, controller->skeletonAnimation.Get());
    EXPECT_FALSE(holder->skeletons[0].skeletonAnimation->gameObject()->activeSelf());
    // This test has no fixture, so it clears the world itself at both ends.
    engine::World::Get().Reset();
}

}  // namespace
