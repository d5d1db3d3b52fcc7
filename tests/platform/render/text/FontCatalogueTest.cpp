#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TextTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/text/TextRuns.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Font folders made for one test, holding links to installed font files under chosen names.
class TextFontCatalogue : public text_test::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        _root = fs::temp_directory_path() /
                ("kelvaro-fonts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    void TearDown() override {
        TextFixture::TearDown();
        fs::remove_all(_root);
    }
    std::string Folder(const std::string& name) {
        const fs::path folder = _root / name;
        fs::create_directories(folder);
        return folder.string();
    }
    // `installed` is found in the system folders; the test's folders see it as `name`.
    void Link(const std::string& folder, const std::string& name, const std::string& installed) {
        const std::string target = FontCatalogue::Get().Locate(installed);
        ASSERT_FALSE(target.empty()) << installed << " is not installed";
        fs::create_symlink(target, fs::path(folder) / name);
    }

    fs::path _root;
};

TEST_F(TextFontCatalogue, AMissingFaceIsOneLogLineAndItsTextFallsBack) {
    const std::string only = Folder("latin");
    Link(only, "DejaVuSans.ttf", "DejaVuSans.ttf");
    LogCapture log;
    FontCatalogue::Get().SetSearchDirectories({only});

    const FontSet& regular = FontCatalogue::Get().SetFor(FontStyle::Regular, "ja", "");
    ASSERT_NE(regular.ForGroup(FaceGroup::Latin), nullptr);
    EXPECT_EQ(regular.ForGroup(FaceGroup::Cjk), nullptr);
    EXPECT_EQ(regular.ForGroup(FaceGroup::Thai), nullptr);
    EXPECT_EQ(log.Count("[FontCatalogue] No font file for the CJK regular face (looked for NotoSansCJK-Regular.ttc"), 1u);
    EXPECT_EQ(log.Count("[FontCatalogue] No font file for the Thai regular face"), 1u);
    EXPECT_TRUE(log.Contains("in " + only + "); its characters fall back to the other faces"));

    // A bold face that is missing is drawn with the regular one of its scripts.
    const FontSet& bold = FontCatalogue::Get().SetFor(FontStyle::Bold, "ja", "");
    EXPECT_EQ(bold.ForGroup(FaceGroup::Latin), regular.ForGroup(FaceGroup::Latin));
    EXPECT_EQ(log.Count("No font file for the Latin bold face"), 1u);
    EXPECT_TRUE(log.Contains("; using the Latin regular face"));

    // Every set asks again, but nothing is logged twice.
    FontCatalogue::Get().SetFor(FontStyle::Regular, "zh", "");
    FontCatalogue::Get().SetFor(FontStyle::Bold, "ko", "");
    EXPECT_EQ(log.Count("No font file for the CJK regular face"), 1u);
    EXPECT_EQ(log.Count("No font file for the Latin bold face"), 1u);

    // What the Latin face has it still draws: DejaVu has Cyrillic and Greek, not kana.
    const std::string text = "Ок αβ のa";
    const std::vector<TextRun> runs = TextRuns::Split(text, regular);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(text.substr(runs[0].begin, runs[0].end - runs[0].begin), "Ок αβ ");
    EXPECT_EQ(text.substr(runs[1].begin, runs[1].end - runs[1].begin), "a");
    EXPECT_TRUE(log.Contains("No installed font has the character U+306E"));
}

TEST_F(TextFontCatalogue, FoldersAreSearchedInOrderAndUnreadableFilesAreSkipped) {
    const std::string first = Folder("first");
    const std::string second = Folder("second");
    // Under the regular face's name, the first folder holds the bold face.
    Link(first, "DejaVuSans.ttf", "DejaVuSans-Bold.ttf");
    Link(second, "DejaVuSans.ttf", "DejaVuSans.ttf");
    Link(second, "Garuda.ttf", "Garuda.ttf");
    std::ofstream(fs::path(first) / "Loma.ttf") << "not a font";

    LogCapture log;
    FontCatalogue::Get().SetSearchDirectories({first, second});
    EXPECT_EQ(FontCatalogue::Get().searchDirectories(), (std::vector<std::string>{first, second}));
    FontFace* latin = FontCatalogue::Get().Face(FaceGroup::Latin, FontStyle::Regular);
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(fs::path(latin->path()).parent_path(), fs::path(first));
    EXPECT_NE(std::string(latin->familyName()).find("DejaVu Sans"), std::string::npos);

    FontFace* thai = FontCatalogue::Get().Face(FaceGroup::Thai, FontStyle::Regular);
    ASSERT_NE(thai, nullptr);
    EXPECT_EQ(thai->familyName(), "Garuda");
    EXPECT_EQ(log.Count("[FontCatalogue] Cannot open the font file " + (fs::path(first) / "Loma.ttf").string()), 1u);

    FontCatalogue::Get().UseDefaultSearchDirectories();
    EXPECT_EQ(FontCatalogue::Get().searchDirectories().front(), "/usr/share/fonts");
    EXPECT_NE(FontCatalogue::Get().searchDirectories().back().find("fonts"), std::string::npos);
}

TEST_F(TextFontCatalogue, FacesAreOpenedOnceAndChangesBumpTheVersion) {
    FontCatalogue& catalogue = FontCatalogue::Get();
    FontFace* a = catalogue.Face(FaceGroup::Cjk, FontStyle::Regular, CjkVariant::Korean);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(catalogue.Face(FaceGroup::Cjk, FontStyle::Regular, CjkVariant::Korean), a);
    EXPECT_NE(catalogue.Face(FaceGroup::Cjk, FontStyle::Regular, CjkVariant::Japanese), a);
    // The CJK collection is slow to open: one instance is resized for every size.
    EXPECT_LT(a->Ascent(10), a->Ascent(40));
    EXPECT_EQ(a->instanceCount(), 1u);
    // A small file keeps a few sizes open; the one used least recently is resized for a new one.
    FontFace* latin = catalogue.Face(FaceGroup::Latin, FontStyle::Regular);
    ASSERT_NE(latin, nullptr);
    const int ascent10 = latin->Ascent(10);
    for (int size : {11, 12, 13, 14}) latin->Ascent(size);
    EXPECT_EQ(latin->instanceCount(), FontFace::MAX_INSTANCES);
    EXPECT_LT(ascent10, latin->Ascent(14));
    EXPECT_EQ(latin->Ascent(10), ascent10);

    const unsigned version = catalogue.version();
    catalogue.SetLocale("ko");
    EXPECT_EQ(catalogue.version(), version + 1);
    catalogue.SetLocale("ko");
    EXPECT_EQ(catalogue.version(), version + 1);
}

}  // namespace
