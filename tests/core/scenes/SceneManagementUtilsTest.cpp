/*
 * Checks the switch from one main scene to the next: the new scene is loaded, the old one
 * unloaded, and templates that no remaining scene uses are released from the cache. The fixture
 * writes its own scenes and templates, loads "Old" and marks that copy with a tagged object. The
 * tests then request a switch, run a few frames, because the work is spread over them, and look at
 * the scenes, the template cache and the log. Two of them cover names that do not fit: an old
 * scene that is not loaded and a next scene that does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/scenes/SceneManagementUtils.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"

namespace {

// Two main scenes over their own folder: "Old" holds an instance of a template that only it uses,
// "New" one of a template that both use.
class SceneManagementUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // Test name and process id together keep parallel runs out of each other's files.
        _root = std::filesystem::temp_directory_path() /
                ("kelvaro-scene-switch-test-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "assets/scenes");
        // The template folders must exist before the streams below open, since a stream that
        // cannot open drops its text without a word.
        std::filesystem::create_directories(_root / "assets/Prefabs/Test");
        std::ofstream(_root / "assets/Prefabs/Test/OldOnly.json") << R"([{"name": "OldOnly"}])";
        std::ofstream(_root / "assets/Prefabs/Test/Shared.json") << R"([{"name": "Shared"}])";
        std::ofstream(_root / "assets/scenes/Old.json")
            << R"({"objects": [{"name": "A", "prefab": "Prefabs/Test/OldOnly"},
                               {"name": "B", "prefab": "Prefabs/Test/Shared"}]})";
        std::ofstream(_root / "assets/scenes/New.json")
            << R"({"objects": [{"name": "C", "prefab": "Prefabs/Test/Shared"}]})";
        engine::Resources::SetRoots((_root / "data").string(), (_root / "assets").string());
        engine::SceneManager::LoadSceneAsync("Old");
        // Loading is asynchronous, so "Old" is not there until some frames have run.
        Frames(3);
        ASSERT_NE(engine::SceneManager::GetSceneByName("Old"), nullptr);
        // joins the active scene, "Old", and only this copy of it
        engine::GameObject::Create("Cue")->SetTag("Cue");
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

TEST_F(SceneManagementUtilsTest, LoadsTheNewSceneUnloadsTheOldAndReleasesWhatOnlyTheOldUsed) {
    kelvaro::SceneManagementUtils::SwitchToSceneAndCleanUpAssets("New", "Old");
    // Nothing happens inside the call: the old scene and its templates are still there.
    EXPECT_NE(engine::SceneManager::GetSceneByName("Old"), nullptr);
    // Checked before any frame runs, this proves that the template was cached to begin with;
    // otherwise its absence later would mean nothing.
    EXPECT_TRUE(engine::Resources::IsTemplateCached("Prefabs/Test/OldOnly"));
    Frames(4);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Old"), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("New"), nullptr);
    EXPECT_FALSE(engine::Resources::IsTemplateCached("Prefabs/Test/OldOnly"));
    // "New" holds an instance of this template too, so releasing it along with the old scene would
    // take away something still in use.
    EXPECT_TRUE(engine::Resources::IsTemplateCached("Prefabs/Test/Shared"));
}

TEST_F(SceneManagementUtilsTest, AnOldSceneThatIsNotLoadedStillLoadsTheNewOne) {
    engine::LogCapture log;
    kelvaro::SceneManagementUtils::SwitchToSceneAndCleanUpAssets("New", "NotLoaded");
    Frames(4);
    EXPECT_NE(engine::SceneManager::GetSceneByName("New"), nullptr);
    // The scene that is really loaded was not the one named, so it stays. The wrong name is logged
    // and does not stop the new scene from loading.
    EXPECT_NE(engine::SceneManager::GetSceneByName("Old"), nullptr);
    EXPECT_TRUE(log.Contains("[SceneManagementUtils::SwitchToSceneAndCleanUpAssets] No scene \"NotLoaded\" to unload"));
}

TEST_F(SceneManagementUtilsTest, ANextSceneThatDoesNotExistStartsTheOldSceneAgain) {
    engine::LogCapture log;
    // With the old scene unloaded and no next one to show, the game would be left without a scene,
    // so the old one is loaded afresh.
    kelvaro::SceneManagementUtils::SwitchToSceneAndCleanUpAssets("Missing", "Old");
    Frames(4);
    // One copy, the new one: the old copy is gone with the cue it carried.
    ASSERT_EQ(engine::SceneManager::sceneCount(), 1u);
    EXPECT_EQ(engine::SceneManager::GetSceneAt(0)->name(), "Old");
    // The name alone cannot tell a fresh copy from the old one. The cue was created by hand in the
    // old copy and is not in the scene file, so its absence shows that the scene was really
    // replaced.
    EXPECT_EQ(engine::GameObject::FindWithTag("Cue"), nullptr);
    EXPECT_TRUE(log.Contains("Scene \"Missing\" does not exist; \"Old\" starts again"));
}

}  // namespace
