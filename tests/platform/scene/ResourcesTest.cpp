/*
 * Checks how resource names become file paths, and how long a parsed template stays in the shared
 * cache. A handle in a variable, a handle in a component field and a live instance each keep a
 * template cached, and UnloadUnusedAssets drops the others and returns how many it dropped. The
 * cache is static state, so the exact counts hold only when a test starts with it empty.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneLoader.h"

using namespace engine;
using namespace scenetest;

namespace {

class ResourcesTest : public SceneFixture {};

TEST_F(ResourcesTest, PathsMapToTheDataAndAssetFolders) {
    const auto rooms = Resources::LoadText("config/sample");
    ASSERT_TRUE(rooms.has_value());
    EXPECT_NE(rooms->find("Garage"), std::string::npos);
    EXPECT_FALSE(Resources::LoadText("config/absent").has_value());
    EXPECT_TRUE(log.Contains("[Resources] text resource \"config/absent\" not found (data/config/absent.json)"));
    EXPECT_TRUE(Resources::LoadSceneText("SceneA").has_value());
    EXPECT_EQ(Resources::SceneFile("Station"), "scenes/Station.json");

    // By default the folders sit beside the executable.
    Resources::UseDefaultRoots();
    // The part before the last folder depends on where the test binary lives, so only the ending
    // is compared.
    const std::string data = Resources::dataRoot();
    const std::string assets = Resources::assetsRoot();
    EXPECT_EQ(data.substr(data.size() - 4), "data");
    EXPECT_EQ(assets.substr(assets.size() - 6), "assets");
}

TEST_F(ResourcesTest, TemplatesAreParsedOnceAndShared) {
    TemplateHandle a = Resources::LoadTemplate("Prefabs/Test/Car");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Test/Car"), a);
    EXPECT_EQ(a->file(), "Prefabs/Test/Car.json");
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Test/Broken"), nullptr);
    EXPECT_EQ(ErrorCount(), 1u) << LogText();
    // A failed read leaves no entry behind, so null is never handed out from the cache for this
    // path.
    EXPECT_FALSE(Resources::IsTemplateCached("Prefabs/Test/Broken"));
}

TEST_F(ResourcesTest, TemplateFieldsHoldTheirTemplate) {
    const auto roots = SceneLoader::LoadText(R"([
        {"name": "Spawner", "components": [{"type": "SceneProbe", "fields": {"prefab": "Prefabs/Test/Order"}}]},
        {"name": "Broken", "components": [{"type": "SceneProbe", "fields": {"prefab": "Prefabs/Test/Gone"}}]}
    ])",
                                             "scenes/Spawner.json");
    EXPECT_EQ(ErrorCount(), 1u) << LogText();
    EXPECT_TRUE(log.Contains("\"Broken\" SceneProbe.prefab: missing prefab \"Prefabs/Test/Gone\"")) << LogText();
    // Bound by reference on purpose: a copy would be a second handle and would keep the template
    // cached by itself, so the unload check would say nothing about the field.
    const TemplateHandle& prefab = roots.at(0)->GetComponent<SceneProbe>()->prefab;
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    EXPECT_NE(Instantiate(prefab, roots[0]->transform()), nullptr);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsReleasesOnlyWhatNothingRefersTo) {
    TemplateHandle held = Resources::LoadTemplate("Prefabs/Test/Car");
    GameObject* instance = Instantiate("Prefabs/Test/Order");
    Resources::LoadTemplate("Prefabs/Test/Convoy");  // its inner Car is the one already held
    // Order, Car and Convoy make three. The handle returned for Convoy was discarded at once, so
    // it is the one entry that can go.
    ASSERT_EQ(Resources::cachedTemplateCount(), 3u);

    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_FALSE(Resources::IsTemplateCached("Prefabs/Test/Convoy"));
    EXPECT_TRUE(Resources::IsTemplateCached("Prefabs/Test/Order"));

    GameObject::Destroy(instance);
    // Destruction completes within the frame, and the instance's hold on Order ends with it.
    Frame();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_FALSE(Resources::IsTemplateCached("Prefabs/Test/Order"));

    // Car is still pinned by the local handle, so nothing goes until the reset below.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    held.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Resources::cachedTemplateCount(), 0u);
    // Loading again after a release reads the file afresh.
    EXPECT_NE(Resources::LoadTemplate("Prefabs/Test/Car"), nullptr);
}

}  // namespace
