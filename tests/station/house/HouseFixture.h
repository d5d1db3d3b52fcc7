#pragma once
// The game's own context with a house view made in code or loaded from the small fixture scenes
// beside this file, for tests of the station house.

#include <filesystem>
#include <string>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "station/house/House.h"
#include "station/house/HouseMediator.h"
#include "station/house/HouseView.h"
#include "ui/state/UIState.h"

namespace house_test {

constexpr const char* FIXTURE_SCENE = "HouseFixture";
constexpr const char* OTHER_SCENE = "HouseFixtureOther";

class HouseFixture : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        alerts = 0;
        engine::Resources::AddSceneFolder((std::filesystem::path(__FILE__).parent_path() / "scenes").string());
        subscriptions += context->dispatcher().AddHandler<kelvaro::EventId::ALERT_START_ALERT>([this] { ++alerts; });
    }
    void TearDown() override {
        subscriptions.Clear();
        engine::Resources::ClearSceneFolders();
        ScreenSceneFixture::TearDown();
    }

    // A fixed alarm delay, as the configuration's "hiddenObjectTimeoutMin" and "...Max" give it.
    void SetAlarmDelay(float seconds) {
        Bound<kelvaro::Configuration>()->hiddenObject.timeoutMin = seconds;
        Bound<kelvaro::Configuration>()->hiddenObject.timeoutMax = seconds;
    }
    kelvaro::HouseView* MakeHouse() {
        house = engine::GameObject::Create("House")->AddComponent<kelvaro::HouseView>();
        Frames(1);
        return house;
    }
    kelvaro::HouseMediator* mediator() { return MediatorOf<kelvaro::HouseMediator>(house); }
    kelvaro::House* model() { return Bound<kelvaro::House>(); }
    kelvaro::UIState* ui() { return Bound<kelvaro::UIState>(); }

    kelvaro::HouseView* house = nullptr;
    int alerts = 0;
    engine::Subscriptions subscriptions;
};

}  // namespace house_test
