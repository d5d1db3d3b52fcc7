// The scenes the game ships draw its own interface art: the engine demo's sprites stay in the demo.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/scenes/SceneNames.h"
#include "platform/scene/Resources.h"

namespace {

TEST(ShippedArt, NoShippedSceneUsesTheDemoSprites) {
    for (const char* scene : {kelvaro::SceneNames::Init, kelvaro::SceneNames::PERSISTENT_UI,
                              kelvaro::SceneNames::QuorvaneIntro, kelvaro::SceneNames::Home}) {
        const std::string path = engine::Resources::assetsRoot() + "/scenes/" + scene + ".json";
        std::ifstream file(path);
        ASSERT_TRUE(file) << path;
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str().find("art/ui/demo_"), std::string::npos) << scene;
    }
}

}  // namespace
