/*
 * Checks how text is broken into lines, measured, aligned, shrunk to a box, rasterised and shared
 * between users. Box sizes for the wrapping cases come from measuring sample strings with the same
 * fonts, usually plus one unit of slack, so those cases follow the installed faces and hold no
 * fixed widths. Layouts are built from a text, a style and a raster scale, and the tests read back
 * their lines, sizes and textures. The cache tests compare counts with a starting value, because
 * layouts and textures are counted for the whole process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TextTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/TextScripts.h"
#include "platform/render/text/Utf8.h"

using namespace engine;
using text_test::TextFixture;

namespace {

// The four suites add nothing to the fixture; they only group the tests by name.
class TextLayoutWrapping : public TextFixture {};
class TextLayoutAlignment : public TextFixture {};
class TextLayoutBestFit : public TextFixture {};
class TextLayoutCache : public TextFixture {};

// In art units. At raster scale 1 it is also the pixel size the glyphs are drawn at.
constexpr float SIZE = 20.0f;

TEST_F(TextLayoutWrapping, LinesBreakAtSpacesBetweenCjkCharactersAndWhereTheTextSays) {
    struct Case {
        const char* name;
        std::string text;
        std::string locale;
        float boxWidth;  // 0: no box
        std::vector<std::string> lines;
    };
    // A box one unit wider than this holds four full characters but not a fifth, so the ten
    // characters of the plain CJK case fall into lines of 4, 4 and 2.
    const float cjk4 = Width("回答以继", SIZE, "zh");
    // Each box is just wide enough for its intended first line. With "one two" plus one unit,
    // "three" has to move down, and the space before it belongs to neither line.
    const Case cases[] = {
        {"spaces", "one two three", "", Width("one two", SIZE) + 1.0f, {"one two", "three"}},
        {"spaces at a break vanish", "one   two", "", Width("one", SIZE) + 1.0f, {"one", "two"}},
        {"a space inside a line counts", "ab cd", "", Width("ab", SIZE) + Width("cd", SIZE) + 1.0f, {"ab", "cd"}},
        {"text without a box", "one two three", "", 0.0f, {"one two three"}},
        {"between CJK characters", "回答以继续回答以继续", "zh", cjk4 + 1.0f, {"回答以继", "续回答以", "继续"}},
        // A closing mark never starts a line: the character before it goes along.
        {"closing punctuation", "回答以继。", "zh", cjk4 + 1.0f, {"回答以", "继。"}},
        {"opening punctuation", "回答以「继续」", "zh", cjk4 + 1.0f, {"回答以", "「继续」"}},
        {"CJK then Latin", "更多 App", "zh", std::max(Width("更多", SIZE, "zh"), Width("App", SIZE, "zh")) + 1.0f,
         {"更多", "App"}},
        {"Hangul syllables", "더많은앱", "ko", Width("더많", SIZE, "ko") + 1.0f, {"더많", "은앱"}},
        {"hyphenated word", "Kinder-Polizei", "", Width("Kinder-", SIZE) + 1.0f, {"Kinder-", "Polizei"}},
        {"a minus sign stays", "a -5", "", Width("a -", SIZE) + 1.0f, {"a", "-5"}},
        {"line breaks", "a\nb\r\nc\rd", "", 0.0f, {"a", "b", "c", "d"}},
        {"empty lines", "a\n\nb\n", "", 0.0f, {"a", "", "b", ""}},
        {"leading spaces stay", "  a", "", 0.0f, {"  a"}},
    };
    for (const Case& c : cases) {
        TextStyle style = Style(SIZE, {c.boxWidth, 0.0f});
        style.locale = c.locale;
        const TextLayoutHandle layout = TextLayout::Create(c.text, style);
        EXPECT_EQ(Lines(*layout), c.lines) << c.name;
        EXPECT_TRUE(layout->fits()) << c.name;
        // A width of 0 means no limit, so only the cases with a box have a width to compare.
        if (c.boxWidth > 0.0f) {
            EXPECT_LE(layout->size().x, c.boxWidth) << c.name;
        }
    }
}

TEST_F(TextLayoutWrapping, AWordWiderThanTheBoxIsBrokenAndReportedAsNotFitting) {
    // The extra unit keeps rounding from pushing out the eighth letter. The whole word has 26
    // letters, so it needs several lines.
    const float box = Width("Geschwin", SIZE) + 1.0f;
    const TextLayoutHandle layout = TextLayout::Create("Geschwindigkeitsbegrenzung", Style(SIZE, {box, 0.0f}));
    ASSERT_GE(layout->lines().size(), 3u);
    EXPECT_EQ(layout->lines()[0].text, "Geschwin");
    std::string joined;
    for (const auto& line : layout->lines()) {
        joined += line.text;
        EXPECT_LE(line.width, box);
    }
    EXPECT_EQ(joined, "Geschwindigkeitsbegrenzung");
    // Each piece is within the width, yet the layout still reports that it does not fit: cutting a
    // word open counts as a failure. Best fit relies on this to go on shrinking.
    EXPECT_FALSE(layout->fits());

    // Without wrapping the line runs past the box.
    TextStyle single = Style(SIZE, {box, 0.0f});
    // The box still counts when wrapping is off: it no longer breaks the line, but the result is
    // measured against it.
    single.wrap = false;
    const TextLayoutHandle wide = TextLayout::Create("Geschwindigkeitsbegrenzung", single);
    EXPECT_EQ(wide->lines().size(), 1u);
    EXPECT_GT(wide->size().x, box);
    EXPECT_FALSE(wide->fits());
}

TEST_F(TextLayoutWrapping, ALongWordIsCutIntoTheLongestLinesThatFit) {
    // Long enough that the search for each cut must look past its first guesses.
    std::string word;
    while (word.size() < 3000) word += "Wachtmeisterinnenstube";
    // The word is 137 copies of 22 letters, 3014 in all. At 7.3 copies a line takes about 160
    // letters, which gives some 19 lines, and the cuts fall inside a copy and not neatly between
    // two.
    const float box = std::round(Width("Wachtmeisterinnenstube", SIZE) * 7.3f);
    const TextLayoutHandle layout = TextLayout::Create(word, Style(SIZE, {box, 0.0f}));
    ASSERT_GE(layout->lines().size(), 10u);
    std::string joined;
    for (std::size_t i = 0; i < layout->lines().size(); ++i) {
        const auto& line = layout->lines()[i];
        ASSERT_FALSE(line.text.empty());
        EXPECT_LE(line.width, box) << i;
        joined += line.text;
        if (i + 1 < layout->lines().size()) {
            // Borrows the first letter of the next line to prove the cut was as late as possible.
            // Taking one byte is enough because the word is plain ASCII; other text would need a
            // whole character. The last line has no successor and is left out.
            const std::string longer = line.text + layout->lines()[i + 1].text.substr(0, 1);
            EXPECT_GT(Width(longer, SIZE), box) << "line " << i << " could take one more letter";
        }
    }
    // Cutting must neither lose a letter nor add a hyphen.
    EXPECT_EQ(joined, word);
    EXPECT_FALSE(layout->fits());
}

TEST_F(TextLayoutWrapping, ThaiWithoutSpacesStaysWholeAndKeepsItsMarks) {
    // The box takes the first two groups with the space between them, so the only break is at the
    // second space. No break may appear inside a group, although Thai writes several words without
    // spaces.
    TextStyle style = Style(SIZE, {Width("ตอบเพื่อ ดำเนินการ", SIZE) + 1.0f, 0.0f});
    const TextLayoutHandle layout = TextLayout::Create("ตอบเพื่อ ดำเนินการ ต่อ", style);
    EXPECT_EQ(Lines(*layout), (std::vector<std::string>{"ตอบเพื่อ ดำเนินการ", "ต่อ"}));
    // A word broken where it must is broken between clusters, never between a letter and its mark.
    style.boxSize = {Width("ตอบเพื่", SIZE) - 1.0f, 0.0f};
    // The box is now narrower than the word without its last letter, so no space can help and the
    // word itself must be cut.
    const TextLayoutHandle narrow = TextLayout::Create("ตอบเพื่อ", style);
    ASSERT_GE(narrow->lines().size(), 2u);
    for (const auto& line : narrow->lines()) {
        // The first code point of a line shows where the cut fell: an Inherited one there would be
        // a mark parted from the letter it belongs to.
        const std::vector<CodePoint> points = Utf8::Decode(line.text);
        ASSERT_FALSE(points.empty());
        EXPECT_NE(TextScripts::Of(points.front().value), TextScript::Inherited) << line.text;
    }
}

TEST_F(TextLayoutWrapping, LineSpacingSetsTheDistanceBetweenBaselines) {
    TextStyle style = Style(SIZE);
    const TextLayoutHandle one = TextLayout::Create("a", style);
    const TextLayoutHandle three = TextLayout::Create("a\nb\nc", style);
    style.lineSpacing = 1.5f;
    const TextLayoutHandle spaced = TextLayout::Create("a\nb\nc", style);
    // The height of a single line depends on the face, so it serves as the unit for the heights
    // below.
    const float line = one->size().y;
    EXPECT_GT(line, SIZE);  // ascent and descent of the face
    EXPECT_NEAR(three->size().y, 3.0f * line, 1.0f);
    // Spacing stretches the two gaps and not the first line: 1 + 2 x 1.5 = 4 line heights against
    // 3 at normal spacing. The third line therefore starts 2 x 1.5 = 3 line heights down. The
    // tolerances leave room for rounding to pixels.
    EXPECT_NEAR(spaced->size().y, line + 2.0f * 1.5f * line, 2.0f);
    EXPECT_NEAR(spaced->lines()[2].y, 3.0f * line, 2.0f);
    // Measuring gives the same block without drawing it.
    EXPECT_EQ(TextLayout::Measure("a\nb\nc", style), spaced->size());
}

TEST_F(TextLayoutWrapping, RasterScaleDrawsMorePixelsForTheSameSize) {
    const TextLayoutHandle normal = TextLayout::Create("Polizei", Style(SIZE), 1.0f);
    const TextLayoutHandle sharp = TextLayout::Create("Polizei", Style(SIZE), 2.0f);
    EXPECT_EQ(normal->pixelSize(), 20);
    EXPECT_EQ(sharp->pixelSize(), 40);
    // The raster scale must not change the layout's size in art units, or text would grow on a
    // sharper screen. Hinting and rounding at another pixel size may still shift the width a
    // little.
    EXPECT_NEAR(sharp->size().x, normal->size().x, 2.0f);
    ASSERT_TRUE(sharp->texture());
    // The texture holds twice the pixels but reports the same art size, so whoever draws it needs
    // no correction for the scale.
    EXPECT_NEAR(static_cast<float>(sharp->texture()->pixelWidth()), 2.0f * sharp->size().x, 1.0f);
    EXPECT_NEAR(sharp->texture()->artSize().x, sharp->size().x, 0.01f);
}

TEST_F(TextLayoutAlignment, LinesAlignInTheBlockAndTheBlockInTheBox) {
    // fx and fy are the share of the free space that lies before the text: 0 puts it at the left
    // or top, 0.5 in the middle, 1 at the right or bottom. Layout coordinates run downwards.
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float fx;
        float fy;
    };
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1.0f, 1.0f},
    };
    // Larger than the text on both axes, so there is free space for the alignment to divide.
    const Vector2 box{300.0f, 200.0f};
    for (const Case& c : cases) {
        TextStyle style = Style(SIZE, box);
        style.alignment = c.horizontal;
        style.verticalAlignment = c.vertical;
        const TextLayoutHandle layout = TextLayout::Create("a much wider line\nab", style);
        ASSERT_EQ(layout->lines().size(), 2u);
        const auto& wide = layout->lines()[0];
        const auto& narrow = layout->lines()[1];
        EXPECT_EQ(layout->boxSize(), box);
        // The widest line spans the block, so it starts at 0 under all three alignments. Line
        // positions count from the block, and the block's position counts from the box.
        EXPECT_FLOAT_EQ(wide.x, 0.0f);
        EXPECT_NEAR(narrow.x, c.fx * (wide.width - narrow.width), 1.0f) << EnumName(c.horizontal);
        const Rect block = layout->blockRect();
        EXPECT_NEAR(block.x, c.fx * (box.x - layout->size().x), 0.01f) << EnumName(c.horizontal);
        EXPECT_NEAR(block.y, c.fy * (box.y - layout->size().y), 0.01f) << EnumName(c.vertical);
        EXPECT_EQ(block.size(), layout->size());
    }
    // Without a box the box is the block.
    const TextLayoutHandle free = TextLayout::Create("ab", Style(SIZE));
    EXPECT_EQ(free->boxSize(), free->size());
    EXPECT_EQ(free->blockRect().min(), (Vector2{0.0f, 0.0f}));
}

TEST_F(TextLayoutBestFit, ShrinksUntilTheTextFitsTheBox) {
    struct Case {
        const char* name;
        std::string text;
        Vector2 box;
    };
    const Case cases[] = {
        {"a long word in a narrow box", "Geschwindigkeitsbegrenzung", {150.0f, 0.0f}},
        {"two lines in a low box", "Antworten, um fortzufahren", {200.0f, 40.0f}},
        {"CJK in a small box", "계속하려면 질문에 답하세요", {120.0f, 60.0f}},
    };
    for (const Case& c : cases) {
        TextStyle style = Style(40.0f, c.box);
        // Makes sure the case means something: if the text fitted at 40, best fit would have
        // nothing to do. A box height of 0 leaves the height free, so only the width forces the
        // shrinking there.
        EXPECT_FALSE(TextLayout::Create(c.text, style)->fits()) << c.name;
        style.bestFit = true;
        const TextLayoutHandle fitted = TextLayout::Create(c.text, style);
        EXPECT_TRUE(fitted->fits()) << c.name;
        EXPECT_LT(fitted->fontSize(), 40.0f) << c.name;
        EXPECT_GE(fitted->fontSize(), style.minFontSize) << c.name;
        EXPECT_LE(fitted->size().x, c.box.x) << c.name;
        if (c.box.y > 0.0f) {
            EXPECT_LE(fitted->size().y, c.box.y) << c.name;
        }
        // The largest size that fits: one pixel more does not.
        TextStyle larger = style;
        // Best fit has to be off here, or this layout would shrink again and fit. If the search
        // had settled on 27, this tries 28 exactly.
        larger.bestFit = false;
        larger.fontSize = fitted->fontSize() + 1.0f;
        EXPECT_FALSE(TextLayout::Create(c.text, larger)->fits()) << c.name;
    }
}

TEST_F(TextLayoutBestFit, KeepsTheSizeOfATextThatFitsAndStopsAtTheMinimum) {
    TextStyle style = Style(30.0f, {400.0f, 100.0f});
    style.bestFit = true;
    // Best fit only ever makes text smaller here: the box has room to spare, yet the size stays at
    // 30 and does not grow to fill it.
    EXPECT_FLOAT_EQ(TextLayout::Create("Mehr Apps", style)->fontSize(), 30.0f);

    // A box 10 high cannot hold a line of size 12, so the search ends at the minimum and the
    // layout admits that it does not fit.
    style.boxSize = {20.0f, 10.0f};
    style.minFontSize = 12.0f;
    const TextLayoutHandle tiny = TextLayout::Create("Weitere Apps", style);
    EXPECT_FLOAT_EQ(tiny->fontSize(), 12.0f);
    EXPECT_FALSE(tiny->fits());
}

TEST_F(TextLayoutCache, SameTextAndStyleShareOneLayoutUntilNobodyHoldsIt) {
    // Other layouts and textures may be alive already, so the checks below look at differences
    // from these counts.
    const std::size_t layouts = TextLayout::cachedCount();
    const std::size_t textures = TextureCache::Get().liveCount();
    {
        // Both handles live only inside this block; its end is what lets the layouts go.
        const TextLayoutHandle a = TextLayout::Create("Station", Style(SIZE));
        const TextLayoutHandle b = TextLayout::Create("Station", Style(SIZE));
        EXPECT_EQ(a, b);
        EXPECT_EQ(a->texture(), b->texture());
        // Any difference in the text or its style is another layout.
        TextStyle bold = Style(SIZE);
        bold.fontStyle = FontStyle::Bold;
        TextStyle right = Style(SIZE, {200.0f, 0.0f});
        right.alignment = HorizontalAlignment::Right;
        const TextLayoutHandle others[] = {TextLayout::Create("Station!", Style(SIZE)),
                                           TextLayout::Create("Station", Style(SIZE + 1.0f)),
                                           TextLayout::Create("Station", bold), TextLayout::Create("Station", right),
                                           TextLayout::Create("Station", Style(SIZE), 2.0f)};
        for (const TextLayoutHandle& other : others) EXPECT_NE(other, a);
        // One layout shared by a and b plus the five others makes six, and each has a texture of
        // its own.
        EXPECT_EQ(TextLayout::cachedCount(), layouts + 6);
        EXPECT_EQ(TextureCache::Get().liveCount(), textures + 6);
    }
    // The cache does not keep layouts alive by itself: once the last handle is gone, the layout
    // and its texture go too.
    EXPECT_EQ(TextLayout::cachedCount(), layouts);
    EXPECT_EQ(TextureCache::Get().liveCount(), textures);
    // A new font setting makes new layouts for the same text.
    const TextLayoutHandle before = TextLayout::Create("Station", Style(SIZE));
    // The earlier handle is still held, so the cache could hand the same layout out again if the
    // font setting did not matter to the lookup.
    FontCatalogue::Get().UseDefaultSearchDirectories();
    EXPECT_NE(TextLayout::Create("Station", Style(SIZE)), before);
}

TEST_F(TextLayoutCache, EmptyHugeAndBadInputsAreHandledAndLogged) {
    // An empty string gives no lines at all, unlike a text of line breaks, which gives empty ones.
    // There is no texture either, so callers must check before drawing.
    const TextLayoutHandle empty = TextLayout::Create("", Style(SIZE));
    EXPECT_EQ(empty->texture(), nullptr);
    EXPECT_EQ(empty->size(), (Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(empty->lines().empty());

    LogCapture log;
    // Both bad values are replaced separately: size 1 at scale 1 gives one pixel.
    const TextLayoutHandle odd = TextLayout::Create("x", Style(-3.0f), 0.0f);
    EXPECT_TRUE(log.Contains("[TextLayout] Raster scale 0 is not a positive number; using 1"));
    EXPECT_TRUE(log.Contains("[TextLayout] Font size -3 is not above 0; using 1"));
    EXPECT_EQ(odd->pixelSize(), 1);

    // A line wider than any texture keeps its measured size and is drawn whole at a lower
    // resolution, with one log line.
    const int limit = TextureCache::Get().maxTextureSize();
    // A tenth of the limit in letters is enough, since a W at size 40 is wider than 10 units. With
    // a limit of 16384 that would be 1638 letters, over 16380 units even at 10 each.
    const std::string wide(static_cast<std::size_t>(limit / 10), 'W');
    const TextLayoutHandle huge = TextLayout::Create(wide, Style(40.0f));
    EXPECT_GT(huge->size().x, static_cast<float>(limit));
    ASSERT_TRUE(huge->texture());
    // As large as fits: the scale rounds down, so the width may end a pixel short of the limit.
    EXPECT_LE(huge->texture()->pixelWidth(), limit);
    EXPECT_GE(huge->texture()->pixelWidth(), limit - 1);
    // The art size stays that of the measured line although the texture has fewer pixels, so the
    // text is stretched back to its full width when drawn.
    EXPECT_NEAR(huge->texture()->artSize().x, huge->size().x, 1.0f);
    EXPECT_EQ(log.Count("more than the largest texture"), 1);
}

}  // namespace
