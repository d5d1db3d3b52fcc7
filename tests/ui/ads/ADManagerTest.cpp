/*
 * Checks the advert bridge between the game and its host, using a fake host that writes each
 * request into the test's list and can be told to throw. The first fixture exercises the manager
 * alone: platform answers, video callbacks, the repeating native advert, a second manager and a
 * failing host. The second loads the home screen and compares the order of log lines, to show that
 * the buttons ask for adverts first and still do their work when the host fails. The host must be
 * installed before the manager or the scene is created, as a manager calls it at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../screens/ScreenSceneFixture.h"
#include "FakeHost.h"
#include "platform/host/Host.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "ui/ads/ADManager.h"
#include "ui/ads/MoreGameButton.h"

using namespace kelvaro;
using ads_test::FakeHost;

namespace {

class ADManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::World::Get().Reset();
        // The fake host holds a reference to this fixture's list, so it has to go before the
        // fixture does.
        engine::Host::SetCurrent(nullptr);
        engine::Log::SetOutputEnabled(true);
    }
    // Installs a new fake host in place of the current one, then creates the manager, whose first
    // request already lands in the list.
    ADManager* Make(std::string platform, bool failing = false) {
        engine::Host::SetCurrent(std::make_unique<FakeHost>(calls, std::move(platform), failing));
        return engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().RunFrame(1.0f / 60.0f);
    }
    std::vector<std::string> calls;
};

TEST_F(ADManagerTest, TheMoreGamesButtonStaysOnlyOnTheStorePlatformThatOffersIt) {
    struct Case {
        const char* platform;
        bool failing;
        bool visible;
    };
    // The last case has the right platform but a host that throws, so the platform text never
    // arrives and the button hides as it does for an unknown platform.
    for (const Case c : {Case{"oppo", false, true}, Case{"google", false, false}, Case{"", false, false},
                         Case{"oppo", true, false}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.failing ? ", failing" : ""));
        // Clears the previous case's manager and host, since only the first manager in a world
        // becomes the Instance.
        TearDown();
        Make(c.platform, c.failing);
        engine::GameObject* button = engine::GameObject::Create("MoreGames");
        button->AddComponent<MoreGameButton>();
        Frames(1);
        EXPECT_EQ(button->activeSelf(), c.visible);
    }
}

TEST_F(ADManagerTest, AVideoAnswerRunsItsCallbackOnceAndOnlyTheMatchingOne) {
    ADManager* ads = Make("desktop");
    int succeeded = 0;
    int failed = 0;
    // The answer "1" runs the success callback and "0" the failure one; "2" runs neither. A
    // callback is used up when it runs, so a repeated answer changes nothing.
    ads->ShowVideo([&] { ++succeeded; }, [&] { ++failed; }, true);
    ads->Video_CallBack("1");
    ads->Video_CallBack("1");
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);

    ads->ShowVideo([&] { ++succeeded; }, [&] { ++failed; }, false);
    ads->Video_CallBack("2");
    ads->Video_CallBack("0");
    ads->Video_CallBack("0");
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 1);
    // A failure leaves the success callback where it was.
    ads->Video_CallBack("1");
    EXPECT_EQ(succeeded, 2);
    // A newer request replaces the pending one.
    ads->ShowVideo([&] { succeeded += 10; }, nullptr, false);
    ads->ShowVideo([&] { succeeded += 100; }, nullptr, false);
    ads->Video_CallBack("1");
    // 2 + 100 = 102; had the replaced request run as well, the sum would be 112.
    EXPECT_EQ(succeeded, 102);
}

TEST_F(ADManagerTest, ANativeAdvertIsAskedForAtOnceAndEveryFortySeconds) {
    Make("desktop");
    EXPECT_EQ(calls, (std::vector<std::string>{"loadNative(true)"}));
    // 39 s of frames must bring no second request, and 2 s more must bring exactly one. The margin
    // of a second on either side of 40 absorbs rounding in the summed frame times.
    Frames(39 * 60);
    EXPECT_EQ(calls.size(), 1u);
    Frames(2 * 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"loadNative(true)", "loadNative(true)"}));
}

TEST_F(ADManagerTest, ASecondBridgeStandsDownForTheFirst) {
    ADManager* first = Make("desktop");
    engine::GameObject* again = engine::GameObject::Create("ADManager");
    again->AddComponent<ADManager>();
    Frames(1);
    EXPECT_EQ(ADManager::Instance, first);
    EXPECT_EQ(calls.size(), 1u) << "only one bridge asks for adverts";
}

TEST_F(ADManagerTest, AFailingHostIsLoggedAndTheCallerGoesOn) {
    // Capturing starts before the manager exists, so that the failure of its first request is
    // counted too.
    engine::LogCapture log;
    ADManager* ads = Make("oppo", true);
    ads->ShowBanner(false);
    ads->showPrivacy();
    ads->OpenMoreGame();
    ads->ExitGame();
    EXPECT_EQ(ads->GetCurPlatform(), "");
    EXPECT_FALSE(ads->CheckIsOppo());
    // One failure from the manager's creation and one from each of the six calls above make seven.
    EXPECT_EQ(log.Count("[ADManager::CallHost] The host call"), 7u);
    EXPECT_TRUE(log.Contains("Banner Call"));
    EXPECT_TRUE(log.Contains("Privacy Show"));
    EXPECT_TRUE(log.Contains("More Game Show"));
}

// The advert requests come first at the home screen's buttons, and a failing host never stops
// the buttons' own work.
class HomeAdvertsTest : public screens_test::ScreenSceneFixture {
protected:
    void TearDown() override {
        ScreenSceneFixture::TearDown();
        engine::Host::SetCurrent(nullptr);
        engine::Application::ClearQuitRequest();
    }
    std::vector<std::string> calls;
};

TEST_F(HomeAdvertsTest, StartAndSettingsAskForTheirAdvertsBeforeTheyDoTheirWork) {
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing host" : "working host");
        // Each round gets a fresh scene, so the failing host does not meet screens left by the
        // working one.
        TearDown();
        SetUp();
        calls.clear();
        engine::Host::SetCurrent(std::make_unique<FakeHost>(calls, "desktop", failing));
        engine::LogCapture order;
        LoadHome();
        // Loading the home screen makes requests and log lines of its own; dropping them leaves
        // only what the tap causes.
        calls.clear();
        order.Clear();
        Tap("04_Home/HomeCanvas/Content/SettingsButton");
        // The same list is expected of both hosts, because the fake records a request before it
        // throws.
        EXPECT_EQ(calls, (std::vector<std::string>{"loadNative(false)"}));
        const int advert = order.IndexOf("[ADManager] Custom Call");
        const int hide = order.IndexOf("Hiding screen with id=Home");
        // A line that was not found has a negative index, which would pass the comparison below,
        // so both are checked first.
        ASSERT_GE(advert, 0);
        ASSERT_GE(hide, 0) << "settings did its work";
        EXPECT_LT(advert, hide);
        // The waits leave time for settings to open and for home to come back before the start
        // button is tapped.
        Seconds(1.2f);
        PressBack();
        Seconds(1.5f);

        calls.clear();
        order.Clear();
        Tap("04_Home/HomeCanvas/Content/StartButton");
        EXPECT_EQ(calls, (std::vector<std::string>{"loadNative(false)", "loadVideo(true)"}));
        const int video = order.IndexOf("[ADManager] Video Call");
        const int transition = order.IndexOf("[UITransitionMediator::Show] Showing UI transition");
        ASSERT_GE(video, 0);
        ASSERT_GE(transition, 0) << "start did its work";
        EXPECT_LT(order.IndexOf("[ADManager] Custom Call"), video);
        EXPECT_LT(video, transition);
    }
}

}  // namespace
