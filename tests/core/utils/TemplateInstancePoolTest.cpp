/*
 * Checks how the template pool hands out, takes back and reuses instances. Each test gets an empty
 * world and a template written as JSON into its own temporary folder, loaded through the resource
 * roots and given to a pool component. The tests then borrow and return objects in a set order and
 * compare pointers, parents and names to tell a reused object from a new copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/pool/TemplateInstancePool.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"

using namespace kelvaro;

namespace {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // The test name and process id keep tests that run in parallel processes out of each
        // other's folders.
        _root = std::filesystem::temp_directory_path() /
                ("kelvaro-pool-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "assets/Prefabs/Test");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before LoadTemplate reads it.
        std::ofstream(_root / "assets/Prefabs/Test/Splash.json") << R"({"objects": [{"name": "Splash"}]})";
        engine::Resources::SetRoots((_root / "data").string(), (_root / "assets").string());
        auto* object = engine::GameObject::Create("Pool");
        pool = object->AddComponent<TemplateInstancePool>();
        pool->sourceTemplate = engine::Resources::LoadTemplate("Prefabs/Test/Splash");
        ASSERT_TRUE(pool->sourceTemplate);
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Resources::UseDefaultRoots();
        std::filesystem::remove_all(_root);
    }

    TemplateInstancePool* pool = nullptr;
    std::filesystem::path _root;
};

TEST_F(PoolTest, ReturnedInstanceComesBackWithoutANewCopy) {
    int made = 0;
    pool->onInstantiate.Subscribe([&](engine::GameObject*) { ++made; });
    engine::GameObject* first = pool->Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->transform()->parent(), nullptr);  // placed as the template is, not under the pool
    EXPECT_TRUE(first->activeSelf());

    first->transform()->SetLocalPosition({3, 4, 0});
    pool->Return(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(pool->gameObject()->name(), "TemplateInstancePool (Pooled:1)");

    EXPECT_EQ(pool->Get(), first);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(first->activeSelf());  // the caller switches it on
    EXPECT_EQ(pool->gameObject()->name(), "TemplateInstancePool (Pooled:0)");
}

TEST_F(PoolTest, LastReturnedIsHandedOutFirstAndDeadCopiesAreSkipped) {
    engine::GameObject* a = pool->Get();
    engine::GameObject* b = pool->Get();
    engine::GameObject* c = pool->Get();
    pool->Return(a);
    pool->Return(b);
    pool->Return(c);
    // The pool was given c last, so c would be next in line; Get has to pass over the dead entry
    // and reach b.
    engine::World::Get().DestroyImmediate(c);
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(pool->Get(), a);
}

}  // namespace
