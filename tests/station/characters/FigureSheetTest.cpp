// The figure sheet drawn headless: every body, skin and merge of the game's people loads without
// a complaint, shows its art (no placeholder) and draws in few calls. With the environment
// variable KELVARO_FIGURE_SHEET set to a file name, the drawn sheet is saved there as PNG.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessBackend.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/characters/SheetCellSkins.h"

using namespace engine;

namespace {

// "3/charPAMx + uniform2 + breast-female-u2 @wave" → the skins to merge, in order.
std::vector<std::string> SkinsOf(std::string name) {
    const auto slash = name.find('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    return kelvaro::testing::SplitSkins(name);
}

class FigureSheet : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        // The sheet belongs to the viewer, whose scenes sit beside the build's own.
        Resources::AddSceneFolder("viewer-scenes");
        backend = HeadlessBackend::Create(2400, 1800);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        Resources::ClearSceneFolders();
        World::Get().Reset();
        backend.reset();
        Screen::ResetToDefault();
    }
    std::unique_ptr<HeadlessBackend> backend;
};

TEST_F(FigureSheet, EveryFigureLoadsDressedAndDrawsItsOwnArt) {
    LogCapture log;
    const auto text = Resources::LoadSceneText("FigureSheet");
    ASSERT_TRUE(text);
    const auto roots = SceneLoader::LoadText(*text, "scenes/FigureSheet.json");
    std::vector<SkeletonAnimation*> figures;
    for (GameObject* root : roots) {
        auto* figure = root->GetComponent<SkeletonAnimation>();
        if (!figure) continue;
        ASSERT_TRUE(figure->IsValid()) << root->name();
        // A fresh skin per figure, so the merges shown do not write into the shared data.
        auto merged = std::make_shared<Skin>(root->name());
        for (const std::string& name : SkinsOf(root->name())) {
            auto skin = figure->skeleton()->FindSkin(name);
            ASSERT_TRUE(skin) << root->name() << ": no skin " << name;
            merged->AddSkin(*skin);
        }
        figure->skeleton()->SetSkin(merged);
        figures.push_back(figure);
    }
    ASSERT_GT(figures.size(), 60u);
    for (int i = 0; i < 40; ++i) World::Get().RunFrame(1.0f / 60.0f);
    for (const LogLine& line : log.lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
        EXPECT_NE(line.level, LogLevel::Warning) << line.text;
    }
    for (SkeletonAnimation* figure : figures) {
        EXPECT_TRUE(figure->isVisible()) << figure->gameObject()->name();
        // a person has some eighteen parts; the ghost is a sheet with a face and two arms
        const bool ghost = figure->dataPath == "skeletons/Ghost";
        EXPECT_GE(figure->lastQuads().size(), ghost ? 6u : 18u) << figure->gameObject()->name();
    }
    for (const char* body : {"RegularCop", "BigCop", "TallCop", "BigCrook", "BossCrook", "RegularCrookMale",
                             "RegularCrookFemale", "Ghost"}) {
        const TextureHandle atlas = TextureCache::Get().Find(std::string("art/characters/") + body + ".svg");
        ASSERT_TRUE(atlas) << body;
        EXPECT_FALSE(atlas->isPlaceholder()) << body;
    }
    // One atlas per body: the sheet's figures batch into a few calls per body type.
    EXPECT_LT(RenderSystem::Get().stats().drawCalls, static_cast<int>(figures.size()));
    if (const char* out = std::getenv("KELVARO_FIGURE_SHEET")) {
        std::printf("%zu figures in %d draw calls\n", figures.size(), RenderSystem::Get().stats().drawCalls);
        // KELVARO_FIGURE_SHEET_VIEW="x y size" looks closer at one part of the sheet.
        if (const char* view = std::getenv("KELVARO_FIGURE_SHEET_VIEW")) {
            float x = 0.0f, y = 0.0f, size = 4.0f;
            if (std::sscanf(view, "%f %f %f", &x, &y, &size) == 3) {
                Camera* camera = Camera::main();
                camera->transform()->SetPosition({x, y, -10.0f});
                camera->SetOrthographicSize(size);
                World::Get().RunFrame(1.0f / 60.0f);
            }
        }
        EXPECT_TRUE(backend->SaveScreenshot(out));
    }
}

}  // namespace
