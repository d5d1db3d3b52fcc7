#pragma once
// FontCatalogue: finds the installed font files by name in a list of folders (the system's font
// folders first, then assets/fonts for bundled faces; the list can be replaced), opens the faces
// each group of scripts needs for a style and a CJK variant, and hands out font sets by locale.
// A face that is not found is one log line; its characters fall back to the faces that exist.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/text/FontFace.h"
#include "platform/render/text/FontSet.h"

namespace engine {

class FontCatalogue {
public:
    static FontCatalogue& Get();
    ~FontCatalogue();

    // "/usr/share/fonts", "/usr/local/share/fonts", then the assets folder's "fonts".
    static std::vector<std::string> DefaultSearchDirectories();
    // Replaces the folders searched, in order; faces are looked up again on next use.
    void SetSearchDirectories(std::vector<std::string> directories);
    void UseDefaultSearchDirectories();
    std::vector<std::string> searchDirectories() const;

    // The language of texts that name none ("ja", "zh-Hant"); the game sets it with its language.
    void SetLocale(std::string locale);
    const std::string& locale() const { return _locale; }

    // Simplified for "zh" and "zh-Hans", Traditional for "zh-Hant" and "zh-Hanst" (and Taiwan, Hong
    // Kong, Macao), Japanese for "ja", Korean for "ko". Other locales take it from the text: kana
    // read as Japanese, Hangul as Korean, anything else as Simplified.
    static CjkVariant VariantFor(std::string_view locale, std::string_view text);

    // The installed face of a group, style and (for CJK) variant; null, logged once, when none is.
    FontFace* Face(FaceGroup group, FontStyle style, CjkVariant variant = CjkVariant::Simplified);
    // The faces for a text in `locale` ("" = the catalogue's locale).
    const FontSet& SetFor(FontStyle style, std::string_view locale, std::string_view text);
    const FontSet& SetFor(FontStyle style, CjkVariant variant);

    // Bumped whenever faces or the locale change; holders of laid-out text compare it.
    unsigned version() const { return _version; }
    // The full path of a font file found by name, or "" (for tools and messages).
    std::string Locate(const std::string& fileName);

private:
    struct Candidate {
        std::string file;
        long index = 0;
        std::string familySuffix;  // a collection's face is checked by its family name
    };

    FontCatalogue() = default;
    bool EnsureStarted();
    void Rescan();
    void BuildFileIndex();
    std::vector<Candidate> CandidatesFor(FaceGroup group, FontStyle style, CjkVariant variant) const;
    std::unique_ptr<FontFace> Open(const std::string& path, const Candidate& candidate, FaceGroup group,
                                   FontStyle style);
    static std::string Describe(FaceGroup group, FontStyle style);

    bool _started = false;
    bool _startFailed = false;
    bool _ownsTtf = false;
    bool _customDirectories = false;
    std::vector<std::string> _directories;
    bool _indexed = false;
    std::unordered_map<std::string, std::string> _files;  // file name -> first path found
    std::string _locale = "en";
    unsigned _version = 1;
    std::vector<std::unique_ptr<FontFace>> _faces;
    std::map<int, FontFace*> _resolved;  // key of (group, style, variant) -> face or null
    std::vector<std::string> _reportedMissing;
    std::array<std::unique_ptr<FontSet>, 8> _sets{};
};

}  // namespace engine
