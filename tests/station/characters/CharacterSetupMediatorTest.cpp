/*
 * Checks the skin data a mediator derives for an officer from the room configuration, the user's
 * collections and the localization's uniform. A small context binds these three values, the
 * fixture fills and launches it, and a helper creates an officer for a room id and hands back its
 * mediator. The tests change the collections before creating an officer, or afterwards together
 * with an event that asks for a recompute.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "localization/Localization.h"
#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "state/UserState.h"
#include "station/characters/CharacterSetupMediator.h"

using namespace kelvaro;

namespace {

class SetupContext : public engine::Context {
public:
    // Manual startup leaves the launch to the fixture, which fills in the room and the uniform
    // before it calls Launch.
    SetupContext() : engine::Context(nullptr, engine::ContextStartup::Manual) {}

    // The last test edits userState after the launch and the mediator sees the change, so the
    // bindings must refer to these members and not to copies.
    Configuration configuration;
    UserState userState;
    Localization localization;

protected:
    void MapBindings() override {
        injectionBinder().BindValue(configuration);
        injectionBinder().BindValue(userState);
        injectionBinder().BindValue(localization);
        mediationBinder().Bind<CharacterSetupView, CharacterSetupMediator>();
    }
};

class CharacterSetupMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        context = std::make_unique<SetupContext>();
        RoomData kitchen;
        kitchen.id = "kitchen";
        kitchen.characterId = CharacterId::Polly;
        kitchen.characterJob = CharacterJobId::Nurse;
        context->configuration.hiddenObject.rooms.Set("kitchen", kitchen);
        context->localization.uniformId = CharacterUniformId::Uniform2;
        context->Launch();
    }
    // The world goes first, so that views and mediators are torn down while their context still
    // exists.
    void TearDown() override {
        engine::World::Get().Reset();
        context.reset();
    }
    // The object stays off until roomId is set, otherwise the view would wake with an empty room
    // id. The caller does not own the returned mediator.
    CharacterSetupMediator* Officer(const std::string& roomId) {
        engine::GameObject* object = engine::GameObject::Create("Officer");
        object->SetActive(false);
        auto* view = object->AddComponent<CharacterSetupView>();
        view->roomId = roomId;
        object->SetActive(true);
        return context->MediatorFor<CharacterSetupMediator>(*view);
    }
    static UserState::Collection Collection(const std::string& id, int level) {
        UserState::Collection c;
        c.id = id;
        c.upgradeLevel = level;
        return c;
    }

    std::unique_ptr<SetupContext> context;
};

// A missing room still yields a mediator; only its optional data stays empty.
TEST_F(CharacterSetupMediatorTest, AnUnknownRoomIsNamedInOneErrorAndGivesNoData) {
    engine::LogCapture log;
    CharacterSetupMediator* mediator = Officer("attic");
    ASSERT_NE(mediator, nullptr);
    EXPECT_FALSE(mediator->skinData().has_value());
    EXPECT_EQ(log.Count("[CharacterSetupMediator::SetSkin] Failed to setup character skin for roomId=attic"), 1u);
}

// Levels 1, 2 and 3 give bronze, silver and gold, but only if exactly one collection has the
// room's id. With two for the kitchen, levels 2 and 3, neither wins and the helmet is Default.
TEST_F(CharacterSetupMediatorTest, TheHelmetIsTheLevelOfTheRoomsOnlyCollection) {
    struct Case {
        const char* what;
        std::vector<UserState::Collection> collections;
        CharacterHelmetId helmet;
    };
    const Case cases[] = {
        {"no collection", {}, CharacterHelmetId::Default},
        {"another room's", {Collection("cells", 3)}, CharacterHelmetId::Default},
        {"plain", {Collection("kitchen", 0)}, CharacterHelmetId::Default},
        {"bronze", {Collection("kitchen", 1)}, CharacterHelmetId::Bronze},
        {"silver", {Collection("cells", 1), Collection("kitchen", 2)}, CharacterHelmetId::Silver},
        {"gold", {Collection("kitchen", 3)}, CharacterHelmetId::Gold},
        {"two of the room's", {Collection("kitchen", 2), Collection("kitchen", 3)}, CharacterHelmetId::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context->userState.collections = c.collections;
        // A capture for each case keeps the message of an earlier officer from satisfying the
        // check below.
        engine::LogCapture log;
        CharacterSetupMediator* mediator = Officer("kitchen");
        ASSERT_TRUE(mediator && mediator->skinData());
        const CharacterSkinData& data = *mediator->skinData();
        EXPECT_EQ(data.helmet, c.helmet);
        EXPECT_EQ(data.id, CharacterId::Polly);
        EXPECT_EQ(data.character, "Polly");
        EXPECT_EQ(data.job, CharacterJobId::Nurse);
        EXPECT_EQ(data.uniform, CharacterUniformId::Uniform2);
        EXPECT_TRUE(log.Contains("[CharacterSetupMediator::SetSkin] Setting character=Polly for roomId=kitchen"));
    }
}

TEST_F(CharacterSetupMediatorTest, ACompletedCollectionRecomputesTheHelmet) {
    CharacterSetupMediator* mediator = Officer("kitchen");
    ASSERT_TRUE(mediator && mediator->skinData());
    EXPECT_EQ(mediator->skinData()->helmet, CharacterHelmetId::Default);
    context->userState.collections = {Collection("kitchen", 1)};
    // The officer already exists with the Default helmet when the level 1 collection arrives; the
    // event makes the same mediator read the collections again and arrive at Bronze.
    context->dispatcher().Dispatch<EventId::HOUSE_UPDATE_STAFF_SKIN>();
    EXPECT_EQ(mediator->skinData()->helmet, CharacterHelmetId::Bronze);
}

}  // namespace
