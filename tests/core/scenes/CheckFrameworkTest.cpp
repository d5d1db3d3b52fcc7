/*
 * Checks the CheckFramework component, which sends the game back to its first scene when another
 * scene was started without it. The fixture writes two tiny scenes, "01_Init" and a "Station" that
 * carries the component, and points the resource roots at them. The tests load the scenes in
 * different orders, run some frames and look at which scenes are left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"

namespace {

class CheckFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // The process id is part of the name, so the same test running in two processes at once
        // uses two folders.
        _root = std::filesystem::temp_directory_path() /
                ("kelvaro-checkframework-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "assets/scenes");
        std::ofstream(_root / "assets/scenes/01_Init.json") << R"({"objects": [{"name": "First"}]})";
        std::ofstream(_root / "assets/scenes/Station.json")
            << R"({"objects": [{"name": "Guard", "components": [{"type": "CheckFramework"}]}]})";
        engine::Resources::SetRoots((_root / "data").string(), (_root / "assets").string());
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Resources::UseDefaultRoots();
        std::filesystem::remove_all(_root);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().RunFrame(1.0f / 60.0f);
    }
    std::filesystem::path _root;
};

TEST_F(CheckFrameworkTest, AStrayStartReloadsTheGameFromTheFirstScene) {
    engine::SceneManager::LoadSceneAsync("Station", engine::LoadSceneMode::Single);
    Frames(6);
    // The station must be gone as well: the first scene replaces it and is not loaded on top.
    ASSERT_EQ(engine::SceneManager::sceneCount(), 1u);
    EXPECT_EQ(engine::SceneManager::GetSceneAt(0)->name(), "01_Init");
}

TEST_F(CheckFrameworkTest, DoesNothingWhileTheFirstSceneIsLoaded) {
    engine::SceneManager::LoadSceneAsync("01_Init", engine::LoadSceneMode::Single);
    // The first scene has to be in before the station is requested, since its presence is what
    // keeps the component quiet.
    Frames(3);
    // Without a mode the scene is added to the loaded ones, which is why both can be found below.
    engine::SceneManager::LoadSceneAsync("Station");
    Frames(6);
    EXPECT_NE(engine::SceneManager::GetSceneByName("01_Init"), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Station"), nullptr);
}

}  // namespace
