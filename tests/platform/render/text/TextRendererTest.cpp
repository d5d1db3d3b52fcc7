/*
 * Draws text components headless and reads the pixels back to check where the text lands, in which
 * colour, and when it is laid out again. The usual path is to set up a component, run a frame,
 * turn its world bounds into a pixel rectangle and count the lit pixels in and around it.
 * Renderers take their layouts from the shared cache, so comparing layout pointers shows whether a
 * change caused new work. The last tests load components from scene text and feed them bad values,
 * checking the log as well as the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TextTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"

using namespace engine;
using render_test::RenderFixture;

namespace {

// Camera size 1 on 400x200 pixels: 100 pixels per world unit, so text of 100 pixels per unit is
// drawn one art pixel to one screen pixel, and world (0, 0) is pixel (200, 100).
class TextRendering : public RenderFixture {
protected:
    // Font folders and locale belong to one catalogue shared by all tests, so each test starts
    // from the same setting whatever ran before.
    void SetUp() override {
        RenderFixture::SetUp();
        FontCatalogue::Get().UseDefaultSearchDirectories();
        FontCatalogue::Get().SetLocale("en");
    }
    void TearDown() override {
        // One test switches the locale to "ja"; this keeps that from reaching tests of other
        // fixtures.
        FontCatalogue::Get().SetLocale("en");
        RenderFixture::TearDown();
    }

    // The object owns the component, so the returned pointer is good only until the object is
    // destroyed.
    static TextRenderer* MakeText(const std::string& text, float size, Vector3 position = {}) {
        auto* g = GameObject::Create("Text");
        g->transform()->SetPosition(position);
        auto* r = g->AddComponent<TextRenderer>();
        r->SetText(text);
        r->SetFontSize(size);
        return r;
    }

    struct Ink {
        int inside = 0;
        int outside = 0;
    };
    // Pixels that are not the black background, inside `box` (pixels) and elsewhere.
    Ink CountInk(const SDL_Rect& box) const {
        // The whole picture is scanned, so anything else visible in the scene also counts as ink
        // outside the box.
        Ink ink;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const SDL_Color c = Pixel(x, y);
                // The three channels are added up, so the faintest smoothed edges pass as
                // background: (19, 19, 19) gives 57 and is skipped, (20, 20, 20) gives 60 and
                // counts.
                if (c.r + c.g + c.b < 60) continue;
                // The right and bottom edges are excluded: a box at x = 10 of width 5 covers
                // pixels 10 to 14.
                const bool in = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
                (in ? ink.inside : ink.outside) += 1;
            }
        }
        return ink;
    }
    // Holds only for a camera of size 1 at the origin on 400x200 pixels. A rectangle from (-0.5,
    // -0.25) to (0.5, 0.25) spans pixels 150 to 250 and 75 to 125; with the slack it becomes x
    // 149, y 74, width 102, height 52. The world's yMax gives the upper pixel edge.
    static SDL_Rect ToPixels(const Rect& world) {
        // World y up, pixels y down; one pixel of slack for rounding.
        const int x0 = static_cast<int>(std::floor(200.0f + world.xMin() * 100.0f)) - 1;
        const int x1 = static_cast<int>(std::ceil(200.0f + world.xMax() * 100.0f)) + 1;
        const int y0 = static_cast<int>(std::floor(100.0f - world.yMax() * 100.0f)) - 1;
        const int y1 = static_cast<int>(std::ceil(100.0f - world.yMin() * 100.0f)) + 1;
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(TextRendering, CjkAndThaiTextPutInkInsideTheirBoxOnly) {
    MakeCamera(1.0f);
    struct Case {
        const char* locale;
        const char* text;
    };
    const Case cases[] = {{"zh", "回答以继续"}, {"ja", "他のアプリを見る"}, {"th", "ตอบเพื่อดำเนินการต่อ"}, {"th", "แอปเพิ่มเติม"}};
    for (const Case& c : cases) {
        TextRenderer* text = MakeText(c.text, 40.0f);
        text->SetLocale(c.locale);
        Frame();
        const Rect bounds = text->bounds();
        // Centred on the object by default, about as tall as the font size.
        EXPECT_NEAR(bounds.center().x, 0.0f, 0.01f) << c.text;
        EXPECT_NEAR(bounds.center().y, 0.0f, 0.01f) << c.text;
        // Size 40 at 100 pixels per unit is 0.4 world units; the limit sits a little below that.
        EXPECT_GT(bounds.height, 0.35f) << c.text;
        const Ink ink = CountInk(ToPixels(bounds));
        EXPECT_GT(ink.inside, 300) << c.text;
        EXPECT_EQ(ink.outside, 0) << c.text;
        EXPECT_TRUE(text->isVisible());
        // A text left in the scene would show up as ink outside the next one's box.
        GameObject::Destroy(text->gameObject());
        Frame();
    }
}

TEST_F(TextRendering, ColourTintsWithoutRasterisingAgain) {
    MakeCamera(1.0f);
    TextRenderer* text = MakeText("MMMM", 60.0f);
    text->color = {1.0f, 0.0f, 0.0f};
    Frame();
    // The layout is only compared by address, while the handle keeps the texture alive for the
    // comparison after the colour change.
    const TextLayout* first = text->layout();
    const TextureHandle texture = first->texture();
    // The middle of the first M's left stem.
    const SDL_Rect box = ToPixels(text->bounds());
    // Goes over all pixels of the text's box. Dark red edge pixels fall into neither count: they
    // are too dim for red, and have no green or blue to count as another colour.
    int red = 0;
    int other = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            const SDL_Color c = Pixel(x, y);
            if (c.r > 200 && c.g < 30 && c.b < 30) ++red;
            else if (c.g > 30 || c.b > 30) ++other;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_EQ(other, 0);

    text->color = {0.0f, 0.0f, 1.0f, 0.5f};
    Frame();
    // Colour and opacity are applied when drawing and are not part of the layout, so even a fade
    // leaves the texture untouched.
    EXPECT_EQ(text->layout(), first);
    EXPECT_EQ(text->layout()->texture(), texture);
    // The same text set again keeps its layout; another one replaces it.
    text->SetText("MMMM");
    EXPECT_EQ(text->layout(), first);
    text->SetText("WWWW");
    EXPECT_EQ(text->layout()->text(), "WWWW");
}

TEST_F(TextRendering, TheBoxIsCentredAndAnAxisWithoutOneAnchorsByAlignment) {
    MakeCamera(1.0f);
    TextRenderer* text = MakeText("Polizei", 30.0f, {0.5f, -0.25f, 0.0f});
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        Vector2 box;
        float left;   // expected xMin, or NAN
        float right;  // expected xMax, or NAN
        float top;    // expected yMax, or NAN
        float bottom;  // expected yMin, or NAN
    };
    // Without a box the object's position is the anchor: left alignment puts xMin at 0.5, top
    // alignment puts yMax at -0.25. NAN marks the sides that depend on how wide or tall the text
    // turns out.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, {}, 0.5f, NAN, -0.25f, NAN},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, {}, NAN, 0.5f, NAN, -0.25f},
        // A box of 3 x 1 centred on (0.5, -0.25): x from -1 to 2, y from -0.75 to 0.25.
        {HorizontalAlignment::Left, VerticalAlignment::Top, {3.0f, 1.0f}, -1.0f, NAN, 0.25f, NAN},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, {3.0f, 1.0f}, NAN, 2.0f, NAN, -0.75f},
    };
    for (const Case& c : cases) {
        text->SetAlignment(c.horizontal);
        text->SetVerticalAlignment(c.vertical);
        text->SetBoxSize(c.box);
        // Read before a frame has run with the new settings, so the bounds must follow the setters
        // at once. They enclose the text block, not the box it is placed in.
        const Rect b = text->bounds();
        const std::string name = EnumName(c.horizontal) + "/" + EnumName(c.vertical);
        const auto expectNear = [&](float actual, float expected) {
            if (std::isnan(expected)) return;
            // One pixel is 0.01 world units; the tolerance is just above that.
            EXPECT_NEAR(actual, expected, 0.011f) << name;
        };
        expectNear(b.xMin(), c.left);
        expectNear(b.xMax(), c.right);
        expectNear(b.yMax(), c.top);
        expectNear(b.yMin(), c.bottom);
        Frame();
        const Ink ink = CountInk(ToPixels(b));
        EXPECT_GT(ink.inside, 100) << name;
        EXPECT_EQ(ink.outside, 0) << name;
    }
}

TEST_F(TextRendering, LayoutsAndTexturesAreReleasedWithTheirRenderers) {
    MakeCamera(1.0f);
    const std::size_t layouts = TextLayout::cachedCount();
    const std::size_t textures = TextureCache::Get().liveCount();
    TextRenderer* a = MakeText("Gefängnis", 30.0f);
    TextRenderer* b = MakeText("Gefängnis", 30.0f, {0.0f, 0.5f, 0.0f});
    Frame();
    // Position is not part of a layout, so two renderers with the same text and style share one.
    EXPECT_EQ(a->layout(), b->layout());
    EXPECT_EQ(TextLayout::cachedCount(), layouts + 1);
    EXPECT_EQ(TextureCache::Get().liveCount(), textures + 1);
    GameObject::Destroy(a->gameObject());
    Frame();
    // The second renderer still holds the shared layout; only its own destruction below releases
    // it.
    EXPECT_EQ(TextLayout::cachedCount(), layouts + 1);
    GameObject::Destroy(b->gameObject());
    Frame();
    EXPECT_EQ(TextLayout::cachedCount(), layouts);
    EXPECT_EQ(TextureCache::Get().liveCount(), textures);
}

TEST_F(TextRendering, ScreenResolutionAndFontChangesLayTheTextOutAgain) {
    MakeCamera(1.0f);
    TextRenderer* text = MakeText("Wache", 30.0f);
    Frame();
    const TextLayout* first = text->layout();
    // The screen shows 100 pixels per world unit and the text has 100 art pixels per unit, so the
    // scale is 100 / 100 = 1.
    EXPECT_FLOAT_EQ(first->rasterScale(), 1.0f);
    // Twice the pixels for the same view: the text is drawn again at twice the resolution.
    ASSERT_TRUE(backend->Resize(800, 400));
    Frame();
    // The same two units of height now cover 400 pixels, 200 per unit, so the scale is 200 / 100 =
    // 2 and size 30 is drawn at 60 pixels.
    EXPECT_FLOAT_EQ(text->layout()->rasterScale(), 2.0f);
    EXPECT_EQ(text->layout()->pixelSize(), 60);
    const TextLayout* sharp = text->layout();
    FontCatalogue::Get().SetLocale("ja");
    // No frame runs in between: asking for the layout is enough to notice the font change.
    EXPECT_NE(text->layout(), sharp);
}

TEST_F(TextRendering, SceneDocumentsSetEveryField) {
    // Must exist before the scene is loaded, since the bad values are reported during loading.
    LogCapture log;
    const auto roots = SceneLoader::LoadText(R"([
        {"name": "Sign", "components": [{"type": "TextRenderer", "fields": {
            "text": "Polizei", "fontSize": 48, "fontStyle": "Bold", "color": "#ff0000",
            "alignment": "Right", "verticalAlignment": "Bottom", "boxSize": [2, 0.5], "wrap": false,
            "lineSpacing": 1.2, "bestFit": true, "minFontSize": 10, "locale": "de", "pixelsPerUnit": 50,
            "sortingLayer": "Foreground", "sortingOrder": 3}}]},
        {"name": "Bad", "components": [{"type": "TextRenderer", "fields": {"alignment": "Middle", "fontStyle": "Italic"}}]}
    ])", "scenes/Signs.json");
    ASSERT_EQ(roots.size(), 2u);
    auto* sign = roots[0]->GetComponent<TextRenderer>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text(), "Polizei");
    EXPECT_FLOAT_EQ(sign->fontSize(), 48.0f);
    EXPECT_EQ(sign->fontStyle(), FontStyle::Bold);
    // A colour of six digits is opaque.
    EXPECT_EQ(sign->color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(sign->alignment(), HorizontalAlignment::Right);
    EXPECT_EQ(sign->verticalAlignment(), VerticalAlignment::Bottom);
    EXPECT_EQ(sign->boxSize(), (Vector2{2.0f, 0.5f}));
    EXPECT_FALSE(sign->wrap());
    EXPECT_FLOAT_EQ(sign->lineSpacing(), 1.2f);
    EXPECT_TRUE(sign->bestFit());
    EXPECT_FLOAT_EQ(sign->minFontSize(), 10.0f);
    EXPECT_EQ(sign->locale(), "de");
    EXPECT_FLOAT_EQ(sign->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(sign->sortingLayerName(), "Foreground");
    EXPECT_EQ(sign->sortingOrder, 3);
    ASSERT_NE(sign->layout(), nullptr);
    // The box is 100 x 25 art pixels: best fit brought the size down.
    EXPECT_LT(sign->layout()->fontSize(), 48.0f);
    EXPECT_TRUE(sign->layout()->fits());

    // Each bad value is one line naming the file, the object and the field; the rest keeps its defaults.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("scenes/Signs.json"));
    EXPECT_TRUE(log.Contains("alignment"));
    EXPECT_TRUE(log.Contains("fontStyle"));
    auto* bad = roots[1]->GetComponent<TextRenderer>();
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->alignment(), HorizontalAlignment::Center);
    // This object was given no text, and without text there is no layout.
    EXPECT_EQ(bad->layout(), nullptr);

    // Scene events may set the text.
    const TypeInfo* type = ComponentRegistry::Get().FindComponent("TextRenderer");
    ASSERT_NE(type, nullptr);
    // The method has to be found by name, because that is all a scene document can give.
    EXPECT_NE(type->FindMethod("SetText"), nullptr);
}

TEST_F(TextRendering, BadNumbersAreLoggedWithTheObjectAndDrawWithDefaults) {
    MakeCamera(1.0f);
    TextRenderer* text = MakeText("Wache", -5.0f);
    // The setters take bad values without complaint. The log is captured only after them and still
    // sees both lines, so the values are checked when the text is laid out.
    text->SetPixelsPerUnit(0.0f);
    LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains("[TextRenderer] Text: fontSize -5 is not above 0; using 32"));
    EXPECT_TRUE(log.Contains("[TextRenderer] Text: pixelsPerUnit 0 is not above 0; using 100"));
    ASSERT_NE(text->layout(), nullptr);
    // The fallback of 100 pixels per unit matches the screen, so the scale is 1 and the fallback
    // size of 32 is drawn at 32 pixels.
    EXPECT_EQ(text->layout()->pixelSize(), 32);
    EXPECT_TRUE(text->isVisible());
}

}  // namespace
