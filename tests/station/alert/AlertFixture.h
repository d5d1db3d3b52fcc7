#pragma once
// The game's own context with the persistent interface (for the transition) and the alarm desk,
// either the small fixture scene beside this file or the real station; the scenes the desk leaves
// for ("Patrol", "ChaseOnFoot", "Wanted") are stand-ins from the same folder.

#include <filesystem>
#include <string>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "core/ids/GameIdentifiers.h"
#include "mission/Mission.h"
#include "platform/scene/SceneManager.h"
#include "station/alert/StationAlertSubView.h"
#include "station/alert/StationMediator.h"
#include "station/alert/StationView.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"
#include "station/house/House.h"
#include "ui/state/UIState.h"

namespace alert_test {

constexpr const char* FIXTURE_SCENE = "AlertFixture";
constexpr const char* STATION_SCENE = "Station";
constexpr const char* RINGS = "[StationAlertSubView::RunPhoneCall] The telephone rings";
constexpr const char* BREAKS_OUT = "[StationBreakOutSubView::Run] The crooks break out";
constexpr const char* TRANSITION = "[UITransitionMediator::Show] Showing UI transition";

class AlertFixture : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        engine::Resources::AddSceneFolder((std::filesystem::path(__FILE__).parent_path() / "scenes").string());
    }
    void TearDown() override {
        engine::Resources::ClearSceneFolders();
        ScreenSceneFixture::TearDown();
    }

    // The scene and its desk; `crooks` sit in the jail when it loads.
    void LoadDesk(const std::string& scene = FIXTURE_SCENE, std::size_t crooks = 0) {
        mission()->gangstersCaught.assign(crooks, kelvaro::CharacterId::Guy);
        if (!IsLoaded(kelvaro::SceneNames::PERSISTENT_UI)) Load(kelvaro::SceneNames::PERSISTENT_UI);
        Load(scene);
        Frames(2);
        desk = ViewAt<kelvaro::StationView>(scene == FIXTURE_SCENE ? scene + "/Desk" : scene + "/StationAlert");
        ASSERT_NE(desk, nullptr);
        ASSERT_NE(mediator(), nullptr);
    }
    kelvaro::StationMediator* mediator() { return MediatorOf<kelvaro::StationMediator>(desk); }
    kelvaro::StationAlertSubView* alert() { return desk ? desk->alertSubView.Get() : nullptr; }
    kelvaro::Mission* mission() { return Bound<kelvaro::Mission>(); }
    kelvaro::House* house() { return Bound<kelvaro::House>(); }
    kelvaro::UIState* ui() { return Bound<kelvaro::UIState>(); }

    // Runs frames until `text` is logged; the seconds it took, or -1 after `limit` seconds.
    float SecondsUntil(const char* text, float limit) {
        const std::size_t before = log.Count(text);
        for (int frame = 1; frame <= static_cast<int>(limit / screens_test::FRAME); ++frame) {
            Frames(1);
            if (log.Count(text) > before) return static_cast<float>(frame) * screens_test::FRAME;
        }
        return -1.0f;
    }
    // Whether the object is switched on itself; a missing object fails the test, naming the path.
    static bool Active(const std::string& path) {
        engine::GameObject* object = engine::ScriptDriver::FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeSelf();
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* object = engine::ScriptDriver::FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }
    static std::size_t LoadedCount(const std::string& name) {
        std::size_t count = 0;
        for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes()) {
            if (scene->name() == name) ++count;
        }
        return count;
    }

    kelvaro::StationView* desk = nullptr;
};

}  // namespace alert_test
