/*
 * Checks how UTF-8 text is cut into runs that each use one font face. Text and a FontSet go into
 * TextRuns::Split, which returns byte ranges with a face; the tests cut the same ranges out of the
 * string again and compare text and face. Further tests cover the script given to a single
 * character, the glyphs behind the shipped texts, the choice of the CJK face by locale, and input
 * that no face or decoder can take as it is. The font catalogue is a shared object and one test
 * changes its locale, so the tests rely on the fixture to put it back.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/text/TextRuns.h"
#include "platform/render/text/TextScripts.h"

using namespace engine;
using text_test::TextFixture;

namespace {

class TextRunSplitting : public TextFixture {};
class TextCoverage : public TextFixture {};

struct ExpectedRun {
    std::string text;
    FaceGroup group;
};

TEST_F(TextRunSplitting, MixedStringsSplitWhereTheFaceChanges) {
    struct Case {
        const char* text;
        std::vector<ExpectedRun> runs;
    };
    const Case cases[] = {
        // Spaces and punctuation stay with the text before them.
        {"Hello 世界", {{"Hello ", FaceGroup::Latin}, {"世界", FaceGroup::Cjk}}},
        {"更多 App", {{"更多 ", FaceGroup::Cjk}, {"App", FaceGroup::Latin}}},
        {"Привет, สวัสดี!", {{"Привет, ", FaceGroup::Latin}, {"สวัสดี!", FaceGroup::Thai}}},
        {"Ωμέγα and 한국어", {{"Ωμέγα and ", FaceGroup::Latin}, {"한국어", FaceGroup::Cjk}}},
        // Kana, Hangul, Han and CJK punctuation share the CJK face.
        {"ひらがな、カタカナ。漢字한글", {{"ひらがな、カタカナ。漢字한글", FaceGroup::Cjk}}},
        // Leading punctuation takes the face of what follows it.
        {"(日本) ok", {{"(日本) ", FaceGroup::Cjk}, {"ok", FaceGroup::Latin}}},
        // Marks stay on their base: Thai tone marks, a combining accent.
        {"ไม้ e\u0301", {{"ไม้ ", FaceGroup::Thai}, {"e\u0301", FaceGroup::Latin}}},
        {"42", {{"42", FaceGroup::Latin}}},
        // Line breaks and format characters draw nothing and fall between runs.
        {"a\nb\u200Dc", {{"a", FaceGroup::Latin}, {"b", FaceGroup::Latin}, {"c", FaceGroup::Latin}}},
    };
    // One variant serves the whole table, so kana and Hangul are expected in the Simplified set's
    // CJK face too: the split looks at the face group and not at the language.
    const FontSet& set = FontCatalogue::Get().SetFor(FontStyle::Regular, CjkVariant::Simplified);
    for (const Case& c : cases) {
        const std::vector<TextRun> runs = TextRuns::Split(c.text, set);
        const std::string text = c.text;
        // This has to stop the test on a mismatch, because the loop below uses the index of a
        // found run to read the expected ones.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(text.substr(runs[i].begin, runs[i].end - runs[i].begin), c.runs[i].text) << c.text;
            // Must be fatal: the message of the next check calls familyName() on this face.
            ASSERT_NE(runs[i].face, nullptr) << c.text;
            // Compares pointers, so the run has to use the very face object the set holds for that
            // group.
            EXPECT_EQ(runs[i].face, set.ForGroup(c.runs[i].group))
                << c.text << ": run " << i << " drawn with " << runs[i].face->familyName();
        }
    }
}

TEST_F(TextRunSplitting, ScriptsOfCharacters) {
    struct Case {
        char32_t c;
        TextScript script;
    };
    // Combining marks are expected as Inherited, the Thai tone mark U+0E49 included. Digits,
    // spaces and the curly apostrophe are Common, whereas the full stop and the full-width letter
    // of CJK text are CjkSymbol. Hebrew stands for a script without an entry of its own.
    const Case cases[] = {
        {U'A', TextScript::Latin},      {U'ğ', TextScript::Latin},     {U'ё', TextScript::Cyrillic},
        {U'λ', TextScript::Greek},      {U'中', TextScript::Han},      {U'々', TextScript::Han},
        {U'の', TextScript::Kana},      {U'ー', TextScript::Kana},     {U'한', TextScript::Hangul},
        {U'。', TextScript::CjkSymbol}, {U'Ａ', TextScript::CjkSymbol}, {U'ก', TextScript::Thai},
        {0x0E49, TextScript::Inherited}, {0x0301, TextScript::Inherited}, {U'7', TextScript::Common},
        {U' ', TextScript::Common},     {U'’', TextScript::Common},    {U'א', TextScript::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextScripts::Of(c.c), c.script) << "U+" << std::hex << static_cast<unsigned>(c.c);
    }
}

// Every character of the texts the game ships is drawn by a face that has its glyph.
TEST_F(TextCoverage, EveryShippedTextHasAGlyphForEveryCharacter) {
    // Held by value, since the samples are appended and the shared table must stay as it is.
    std::vector<text_test::ShippedText> all = text_test::PromotionTexts();
    const auto& samples = text_test::LanguageSamples();
    all.insert(all.end(), samples.begin(), samples.end());
    // Has to exist before the first SetFor, so that the checks after the loops see what the font
    // lookups log.
    LogCapture log;
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        for (const auto& shipped : all) {
            const FontSet& set = FontCatalogue::Get().SetFor(style, shipped.locale, shipped.text);
            const std::vector<CodePoint> points = Utf8::Decode(shipped.text);
            // The result runs parallel to the decoded characters: faces[i] belongs to points[i].
            const std::vector<FontFace*> faces = TextRuns::AssignFaces(points, set);
            for (std::size_t i = 0; i < points.size(); ++i) {
                // Fatal because the next check dereferences the face. A face that merely lacks the
                // glyph is reported without stopping, so one run of the test lists every such
                // character.
                ASSERT_NE(faces[i], nullptr) << shipped.locale << " \"" << shipped.text << "\": no face for "
                                             << Utf8::Describe(points[i].value);
                EXPECT_TRUE(faces[i]->Provides(points[i].value))
                    << shipped.locale << ": " << faces[i]->familyName() << " lacks " << Utf8::Describe(points[i].value);
            }
        }
    }
    EXPECT_FALSE(log.Contains("No font file")) << "a face is not installed (scripts/deps installs them)";
    EXPECT_FALSE(log.Contains("No installed font has"));
}

TEST_F(TextCoverage, TheLocaleChoosesTheCjkFace) {
    struct Case {
        const char* locale;
        const char* text;
        CjkVariant variant;
        const char* familySuffix;
    };
    const Case cases[] = {
        {"zh", "回答以继续", CjkVariant::Simplified, " SC"},
        {"zh-Hans", "回答以继续", CjkVariant::Simplified, " SC"},
        {"zh-Hant", "回答以繼續", CjkVariant::Traditional, " TC"},
        {"zh-Hanst", "回答以繼續", CjkVariant::Traditional, " TC"},
        {"zh_TW", "回答以繼續", CjkVariant::Traditional, " TC"},
        {"ja", "答えて次に進む", CjkVariant::Japanese, " JP"},
        {"ko", "계속하려면", CjkVariant::Korean, " KR"},
        // A locale without its own variant reads the text: kana is Japanese, Hangul Korean.
        {"en", "日本語です", CjkVariant::Japanese, " JP"},
        {"de", "한국어", CjkVariant::Korean, " KR"},
        {"fr", "中文", CjkVariant::Simplified, " SC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontCatalogue::VariantFor(c.locale, c.text), c.variant) << c.locale;
        const FontSet& set = FontCatalogue::Get().SetFor(FontStyle::Regular, c.locale, c.text);
        FontFace* cjk = set.ForGroup(FaceGroup::Cjk);
        ASSERT_NE(cjk, nullptr);
        const std::string family = cjk->familyName();
        // Compares the last three characters, the space included. A family name shorter than that
        // would make the subtraction wrap around and substr throw.
        EXPECT_EQ(family.substr(family.size() - 3), c.familySuffix) << c.locale << ": " << family;
    }
    // Texts that name no locale follow the catalogue's.
    FontCatalogue::Get().SetLocale("zh-Hant");
    // A lone Han character does not name a variant by itself: in the table above, "中文" under "fr"
    // comes out Simplified. Traditional can therefore only come from the catalogue's locale.
    EXPECT_EQ(FontCatalogue::Get().SetFor(FontStyle::Bold, "", "中").variant(), CjkVariant::Traditional);
}

TEST_F(TextCoverage, ACharacterNoFaceHasIsLeftOutAndLoggedOnce) {
    LogCapture log;
    const FontSet& set = FontCatalogue::Get().SetFor(FontStyle::Regular, CjkVariant::Simplified);
    // A private-use character of the last plane: no font draws it.
    const std::string text = "a\U0010FFFDb\U0010FFFD";
    // The private-use character takes four bytes, so the text is 1 + 4 + 1 + 4 bytes long and the
    // two runs are bytes 0 to 1 and 5 to 6.
    const std::vector<TextRun> runs = TextRuns::Split(text, set);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(text.substr(runs[0].begin, runs[0].end - runs[0].begin), "a");
    EXPECT_EQ(text.substr(runs[1].begin, runs[1].end - runs[1].begin), "b");
    // The text holds the character twice, so a count of one shows that the second occurrence adds
    // no message.
    EXPECT_EQ(log.Count("[TextRuns] No installed font has the character U+10FFFD; it is left out"), 1u);
}

TEST_F(TextCoverage, MalformedUtf8ReadsAsReplacementCharacters) {
    // Decoding resumes right after a bad byte. 0xC3 wants a continuation and finds "(", so it
    // alone is replaced and "(" is still read as itself. The cut-off F0 9F at the end gives two
    // replacement characters, one for each byte.
    const std::vector<CodePoint> points = Utf8::Decode("a\xC3(\xE2\x82\xAC\xF0\x9F");
    std::vector<char32_t> values;
    for (const CodePoint& p : points) values.push_back(p.value);
    // A lead byte without its continuation, a euro sign, a cut-off four-byte sequence.
    EXPECT_EQ(values, (std::vector<char32_t>{U'a', 0xFFFD, U'(', 0x20AC, 0xFFFD, 0xFFFD}));
    // Offset and length count bytes of the source string. Before the euro sign stand "a", the
    // stray 0xC3 and "(", one byte each, so it starts at byte 3 and takes three.
    EXPECT_EQ(points[3].offset, 3u);
    EXPECT_EQ(points[3].length, 3u);
}

}  // namespace
