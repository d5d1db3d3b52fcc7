/*
 * Checks the order in which renderers are drawn: by sorting layer, then order in layer, then
 * depth, then creation. The tests create sprites that differ only in these keys and compare the
 * names from DrawOrder with the expected list, where the first name is drawn first and so lies at
 * the back. The layer order is global data that SetOrder replaces and World's Reset restores.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"

using namespace engine;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

class RenderSorting : public RenderFixture {
protected:
    // The sprites share one picture and one x and y, so only the sorting keys tell them apart.
    SpriteRenderer* Make(const std::string& name, const std::string& layer, int order, float z = 0.0f) {
        SpriteRenderer* r = MakeSprite(name, Sprite::Load(DataPath("white.svg")), {0.0f, 0.0f, z}, order);
        r->SetSortingLayer(layer);
        return r;
    }
    // Reads the sorted list straight from the render system, so a test can check the order without
    // drawing a frame.
    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (Renderer* r : RenderSystem::Get().SortedRenderers()) names.push_back(r->gameObject()->name());
        return names;
    }
};

TEST_F(RenderSorting, LayerThenOrderThenDepthThenCreation) {
    // Its order of -100 is the lowest here, yet it is drawn last, because the layer outranks the
    // order.
    Make("ui", "UI", -100);
    Make("fg", "Foreground", 0);
    Make("default-high", "Default", 5);
    // The test camera stands at z = -10, so z = 5 is farther away than z = -5 and is drawn first.
    Make("bg-far", "Background", 3, 5.0f);
    Make("bg-near", "Background", 3, -5.0f);
    Make("default-low-first", "Default", -1);
    Make("default-low-second", "Default", -1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"bg-far", "bg-near", "default-low-first", "default-low-second",
                                                     "default-high", "fg", "ui"}));
}

TEST_F(RenderSorting, EqualKeysKeepCreationOrderAcrossFramesAndReEnabling) {
    std::vector<SpriteRenderer*> renderers;
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
        renderers.push_back(Make("r" + std::to_string(i), "Default", 0));
        expected.push_back("r" + std::to_string(i));
    }
    // Switching off and on reshuffles the registry; the drawing order must not change.
    renderers[0]->SetEnabled(false);
    renderers[3]->gameObject()->SetActive(false);
    Frame();
    // Switched back on in the opposite order, r3 before r0, so a list kept in order of
    // registration would no longer match.
    renderers[3]->gameObject()->SetActive(true);
    renderers[0]->SetEnabled(true);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(DrawOrder(), expected) << "frame " << frame;
    }
}

TEST_F(RenderSorting, LayerOrderIsDataAndUnknownLayersFallBackToDefaultWithAWarning) {
    SpriteRenderer* sky = Make("sky", "Background", 0);
    Make("hud", "UI", 0);
    Make("plain", "Default", 0);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"sky", "plain", "hud"}));

    // A new order applies to renderers made before it.
    SortingLayers::SetOrder({"UI", "Default", "Background"});
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"hud", "plain", "sky"}));
    // The renderer keeps its layer by name; only the rank of that name has changed.
    EXPECT_EQ(sky->sortingLayerName(), "Background");

    LogCapture log;
    SpriteRenderer* lost = Make("lost", "Nowhere", 0);
    EXPECT_EQ(lost->sortingLayerName(), "Default");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("Nowhere"), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("lost"), std::string::npos);
}

TEST_F(RenderSorting, WorldResetRestoresTheDefaultLayerOrder) {
    SortingLayers::SetOrder({"Sky", "Default"});
    EXPECT_GE(SortingLayers::Find("Sky"), 0);
    World::Get().Reset();
    EXPECT_EQ(SortingLayers::order(), SortingLayers::DefaultOrder());
    // -1 is the answer for a name that is not in the current order.
    EXPECT_EQ(SortingLayers::Find("Sky"), -1);
}

}  // namespace
