#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/scenes/SceneManagementUtils.h"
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
        _root = std::filesystem::temp_directory_path() /
                ("kelvaro-scene-switch-test-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "assets/scenes");
        std::filesystem::create_directories(_root / "assets/Prefabs/Test");
        std::ofstream(_root / "assets/Prefabs/Test/OldOnly.json") << R"({"name": "OldOnly"})";
        std::ofstream(_root / "assets/Prefabs/Test/Shared.json") << R"({"name": "Shared"})";
        std::ofstream(_root / "assets/scenes/Old.json")
            << R"({"objects": [{"name": "A", "prefab": "Prefabs/Test/OldOnly"},
                               {"name": "B", "prefab": "Prefabs/Test/Shared"}]})";
        std::ofstream(_root / "assets/scenes/New.json")
            << R"({"objects": [{"name": "C", "prefab": "Prefabs/Test/Shared"}]})";
        engine::Resources::SetRoots((_root / "data").string(), (_root / "assets").string());
        engine::SceneManager::LoadSceneAsync("Old");
        Frames(3);
        ASSERT_NE(engine::SceneManager::GetSceneByName("Old"), nullptr);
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
    EXPECT_TRUE(engine::Resources::IsTemplateCached("Prefabs/Test/OldOnly"));
    Frames(4);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Old"), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("New"), nullptr);
    EXPECT_FALSE(engine::Resources::IsTemplateCached("Prefabs/Test/OldOnly"));
    EXPECT_TRUE(engine::Resources::IsTemplateCached("Prefabs/Test/Shared"));
}

TEST_F(SceneManagementUtilsTest, AnOldSceneThatIsNotLoadedStillLoadsTheNewOne) {
    kelvaro::SceneManagementUtils::SwitchToSceneAndCleanUpAssets("New", "NotLoaded");
    Frames(4);
    EXPECT_NE(engine::SceneManager::GetSceneByName("New"), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Old"), nullptr);
}

}  // namespace
