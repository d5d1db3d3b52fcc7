/*
 * Checks the test made after the main scene loads: that some root object has created an
 * application context. A small context and a root component that makes it are registered here, so
 * the check has a maker to name. The same root is tried first switched off, then switched on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/app/StartCheck.h"
#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/framework/ContextView.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/ComponentRegistry.h"

using namespace engine;

namespace {

class StartCheckContext : public Context {
public:
    // Starts itself while being constructed, so the root receives a context that is already
    // running.
    explicit StartCheckContext(ContextView* view) : Context(view, ContextStartup::Automatic) { Start(); }
};

class StartCheckRoot : public ContextView {
protected:
    std::unique_ptr<Context> CreateContext() override { return std::make_unique<StartCheckContext>(this); }
};

// Registration with its base is what lets ContextMakers find this root by name.
ENGINE_REGISTER_COMPONENT(StartCheckRoot, [](auto& type) { type.Base(TypeTag<ContextView>{}); });

class StartCheckTest : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }
};

TEST_F(StartCheckTest, AMainSceneWithoutItsRootSaysWhichComponentItLacks) {
    const std::vector<std::string> makers = StartCheck::ContextMakers();
    EXPECT_NE(std::find(makers.begin(), makers.end(), "StartCheckRoot"), makers.end());
    EXPECT_EQ(std::find(makers.begin(), makers.end(), "ContextView"), makers.end()) << "it cannot be created";

    LogCapture log;
    GameObject* root = GameObject::Create("Root");
    // Switched off before the component is added, so the root cannot wake and create its context
    // too early.
    root->SetActive(false);
    root->AddComponent<StartCheckRoot>();
    EXPECT_FALSE(StartCheck::Verify("01_Init")) << "a root that is switched off makes no context";
    // Must hold before lines()[0] is read below.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("Scene \"01_Init\" loaded but made no application context"), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("StartCheckRoot"), std::string::npos) << log.lines()[0].text;

    log.Clear();
    // Switching the object on wakes the root, which creates its context; the check then passes
    // without a word.
    root->SetActive(true);
    EXPECT_TRUE(StartCheck::Verify("01_Init"));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
