/*
 * Checks that a visit to the station is left at most once and that leaving swaps the right scenes.
 * The home button and the back button both lead to the house's leave, which has to win
 * TryStartLeaving on the shared model before the transition starts and Home loads. The tests ask
 * in different orders, take that one leave beforehand, or name another scene to unload, then wait
 * two seconds for the transition and inspect the loaded scenes and the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HouseFixture.h"
#include "core/scenes/SceneNames.h"

using namespace kelvaro;

namespace {

constexpr const char* HOUSE = "HouseFixture/House";

class HouseLeaveTest : public house_test::HouseFixture {
protected:
    // The persistent interface (for the transition cover) and the fixture station.
    void LoadStation(bool withInterface = true) {
        // The interface outlives the station scene, so a second visit within one test passes false
        // and does not load it twice.
        if (withInterface) Load(SceneNames::PERSISTENT_UI);
        Load(house_test::FIXTURE_SCENE);
        Frames(2);
        house = ViewAt<HouseView>(HOUSE);
        ASSERT_NE(house, nullptr);
    }
    // Counts by name because a double leave could load the same scene twice, which a plain loaded
    // check would not show.
    static std::size_t LoadedCount(const std::string& name) {
        std::size_t count = 0;
        for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes()) {
            if (scene->name() == name) ++count;
        }
        return count;
    }
};

TEST_F(HouseLeaveTest, OneLeavePerVisitWhateverAsksAgain) {
    struct Case {
        const char* name;
        std::function<void(HouseView*)> first;
        std::function<void(HouseView*)> second;
    };
    const auto home = [](HouseView* v) { v->OnHome(); };
    const auto back = [](HouseView*) { PressBack(); };
    for (const Case& c : {Case{"home, home", home, home}, Case{"home, back", home, back},
                          Case{"back, back", back, back}, Case{"back, home", back, home}}) {
        // Ends the current fixture and starts a new one, so a leave taken in one case cannot
        // refuse the next. The test framework's own SetUp and TearDown still pair up around the
        // loop.
        TearDown();
        SetUp();
        // Opened after SetUp, so the counts below cover this case alone.
        engine::LogCapture caseLog;
        // Another leaver of the station (the alarm desk's exit) with its back action below the house's.
        int otherLeaves = 0;
        ui()->AddBackButtonAction("station", [this, &otherLeaves] {
            if (model()->TryStartLeaving()) ++otherLeaves;
        });
        LoadStation();
        c.first(house);
        c.second(house);
        // A third request, which must neither leave again nor fall through to the station action
        // underneath.
        PressBack();
        // Asked before the transition has run, while the visit's one leave is already taken.
        EXPECT_FALSE(model()->TryStartLeaving()) << c.name << ": the alarm desk may not leave now";
        EXPECT_EQ(otherLeaves, 0) << c.name;
        EXPECT_EQ(caseLog.Count("Requested to play UIButtonClickedStandard"), 1u) << c.name;
        Seconds(2.0f);
        EXPECT_EQ(caseLog.Count("[UITransitionMediator::Show] Showing UI transition"), 1u) << c.name;
        EXPECT_EQ(LoadedCount(SceneNames::Home), 1u) << c.name;
        EXPECT_FALSE(IsLoaded(house_test::FIXTURE_SCENE)) << c.name;
        EXPECT_FALSE(ui()->HasBackButtonAction(HouseMediator::BACK_BUTTON_ACTION_ID)) << c.name;
        // The action holds a reference to this pass's otherLeaves, so it must be gone before that
        // variable is.
        ui()->RemoveBackButtonAction("station");
    }
}

TEST_F(HouseLeaveTest, HomeIsRefusedWhileSomethingElseInTheStationIsLeaving) {
    LoadStation();
    // Takes the leave straight from the model, so both the home button and the back button must be
    // refused.
    ASSERT_TRUE(model()->TryStartLeaving());  // the police car is on its way out
    house->OnHome();
    PressBack();
    Seconds(2.0f);
    EXPECT_EQ(log.Count("[UITransitionMediator::Show] Showing UI transition"), 0u);
    EXPECT_TRUE(IsLoaded(house_test::FIXTURE_SCENE));
    EXPECT_FALSE(IsLoaded(SceneNames::Home));

    // The next visit may leave again.
    engine::SceneManager::UnloadSceneAsync(house_test::FIXTURE_SCENE);
    // The unload is asynchronous and needs some frames before the station is loaded anew.
    Frames(3);
    LoadStation(false);
    house->OnHome();
    Seconds(2.0f);
    EXPECT_TRUE(IsLoaded(SceneNames::Home));
}

TEST_F(HouseLeaveTest, LeavingUnloadsTheHousesOwnSceneUnlessAnotherIsNamed) {
    struct Case {
        const char* sceneToUnload;
        const char* unloaded;
        const char* kept;
    };
    for (const Case c : {Case{"", house_test::FIXTURE_SCENE, house_test::OTHER_SCENE},
                         Case{house_test::OTHER_SCENE, house_test::OTHER_SCENE, house_test::FIXTURE_SCENE}}) {
        TearDown();
        SetUp();
        // Both fixture scenes are loaded in either case, so the test can show that one goes and
        // the other stays.
        Load(house_test::OTHER_SCENE);
        LoadStation();
        // Set before OnHome, which starts the leave that uses it.
        house->sceneToUnload = c.sceneToUnload;
        house->OnHome();
        Seconds(2.0f);
        EXPECT_TRUE(IsLoaded(SceneNames::Home)) << c.unloaded;
        EXPECT_FALSE(IsLoaded(c.unloaded)) << c.unloaded;
        EXPECT_TRUE(IsLoaded(c.kept)) << c.unloaded;
        EXPECT_FALSE(IsLoaded(SceneNames::STATION)) << c.unloaded;
    }
}

}  // namespace
