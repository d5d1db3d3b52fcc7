/*
 * Turns a style and a locale into an ordered set of open font faces. SetFor picks a CJK variant
 * and asks Face for each script group; Face walks the candidate file names, has Locate find a path
 * and Open load it, and remembers the result, failures included. The catalogue owns the faces,
 * while _resolved and the font sets hold plain pointers to them, so those must be dropped before
 * the faces are. Rescan does this and bumps the version, which tells holders of earlier results to
 * fetch them again.
 */
#include "platform/render/text/FontCatalogue.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/render/text/Utf8.h"
#include "platform/scene/Resources.h"

namespace engine {
namespace {

// Faces are opened at this size and resized for each text.
constexpr int OPEN_SIZE = 32;
// A face in a larger file (a CJK collection) takes milliseconds to open: it is opened once.
constexpr Sint64 REOPENABLE_FILE_SIZE = 4 * 1024 * 1024;
// Font folders nest a few levels ("truetype/dejavu"); deeper trees are not font folders.
constexpr int MAX_DEPTH = 6;

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += ", ";
        out += p;
    }
    return out;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Packs the three values into one decimal key: Bold (1) and Japanese (2) add 12 to a CJK group's
// hundreds. Other groups ignore the variant, so their four variants share one lookup.
int FaceKey(FaceGroup group, FontStyle style, CjkVariant variant) {
    const int v = group == FaceGroup::Cjk ? static_cast<int>(variant) : 0;
    return static_cast<int>(group) * 100 + static_cast<int>(style) * 10 + v;
}

}  // namespace

FontCatalogue& FontCatalogue::Get() {
    static FontCatalogue catalogue;
    return catalogue;
}

// The order matters: sets point at faces, and faces must close their fonts while the library still
// runs. TTF_Quit is called only if this catalogue made the matching TTF_Init.
FontCatalogue::~FontCatalogue() {
    for (auto& set : _sets) set.reset();
    _faces.clear();
    if (_ownsTtf && TTF_WasInit()) TTF_Quit();
}

std::vector<std::string> FontCatalogue::DefaultSearchDirectories() {
    return {"/usr/share/fonts", "/usr/local/share/fonts", JoinPath(Resources::assetsRoot(), "fonts")};
}

void FontCatalogue::SetSearchDirectories(std::vector<std::string> directories) {
    _directories = std::move(directories);
    _customDirectories = true;
    Rescan();
}

void FontCatalogue::UseDefaultSearchDirectories() {
    _directories.clear();
    _customDirectories = false;
    Rescan();
}

std::vector<std::string> FontCatalogue::searchDirectories() const {
    return _customDirectories ? _directories : DefaultSearchDirectories();
}

// Cached sets are keyed by variant, not by locale, so none has to be dropped here; the new version
// is enough to make laid-out text choose again.
void FontCatalogue::SetLocale(std::string locale) {
    if (locale == _locale) return;
    _locale = std::move(locale);
    ++_version;
}

// Splits the locale into lower-case tags at '-' or '_', so "zh_TW" becomes "zh", "tw" and gives
// Traditional. The text is read only when the language is not ja, ko or zh.
CjkVariant FontCatalogue::VariantFor(std::string_view locale, std::string_view text) {
    std::vector<std::string> tags(1);
    for (char ch : locale) {
        if (ch == '-' || ch == '_') tags.emplace_back();
        else tags.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
    const std::string& language = tags.front();
    if (language == "ja") return CjkVariant::Japanese;
    if (language == "ko") return CjkVariant::Korean;
    if (language == "zh") {
        for (std::size_t i = 1; i < tags.size(); ++i) {
            const std::string& t = tags[i];
            if (t == "hant" || t == "hanst" || t == "tw" || t == "hk" || t == "mo") return CjkVariant::Traditional;
        }
        return CjkVariant::Simplified;
    }
    bool hangul = false;
    for (const CodePoint& cp : Utf8::Decode(text)) {
        const TextScript script = TextScripts::Of(cp.value);
        // Kana settles it at once, while Hangul is only remembered, because kana later in the text
        // still takes precedence.
        if (script == TextScript::Kana) return CjkVariant::Japanese;
        hangul = hangul || script == TextScript::Hangul;
    }
    return hangul ? CjkVariant::Korean : CjkVariant::Simplified;
}

// Both outcomes are remembered, so a library that cannot start is tried and logged once, and later
// calls return false straight away.
bool FontCatalogue::EnsureStarted() {
    if (_started) return true;
    if (_startFailed) return false;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            _startFailed = true;
            Log::Error("[FontCatalogue] The font library cannot start: {0}; texts draw nothing", TTF_GetError());
            return false;
        }
        _ownsTtf = true;
    }
    _started = true;
    return true;
}

// Frees every face, so pointers from Face and references from SetFor are invalid after this call.
// Clearing _reportedMissing lets a face that is still missing be logged again for the new folders.
void FontCatalogue::Rescan() {
    for (auto& set : _sets) set.reset();
    _resolved.clear();
    _faces.clear();
    _files.clear();
    _indexed = false;
    _reportedMissing.clear();
    ++_version;
}

// Runs once until the next Rescan. Folders that do not exist are skipped, and a listing error ends
// the walk of that folder alone, since the error codes keep std::filesystem from throwing here.
void FontCatalogue::BuildFileIndex() {
    if (_indexed) return;
    _indexed = true;
    _directories = searchDirectories();
    namespace fs = std::filesystem;
    for (const std::string& directory : _directories) {
        std::error_code ec;
        if (!fs::is_directory(directory, ec)) continue;
        fs::recursive_directory_iterator it(
            directory, fs::directory_options::skip_permission_denied | fs::directory_options::follow_directory_symlink,
            ec);
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // Entries directly in the folder have depth 0, so files are still indexed at depth 6
            // but nothing below that is entered. The limit also bounds symlink loops, as links are
            // followed.
            if (it.depth() >= MAX_DEPTH) it.disable_recursion_pending();
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) continue;
            // emplace keeps an existing entry, so when two folders hold the same file name the one
            // searched earlier wins.
            _files.emplace(it->path().filename().string(), it->path().string());
        }
    }
}

std::string FontCatalogue::Locate(const std::string& fileName) {
    BuildFileIndex();
    if (auto it = _files.find(fileName); it != _files.end()) return it->second;
    // Folders that cannot be listed (packed inside a phone's app) are asked for the file itself.
    for (const std::string& directory : _directories) {
        std::error_code ec;
        // A folder that can be listed is already covered by the index, so only the others are
        // probed. A hit is stored in _files and the next lookup skips the probing.
        if (std::filesystem::is_directory(directory, ec)) continue;
        const std::string path = JoinPath(directory, fileName);
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            SDL_RWclose(rw);
            _files.emplace(fileName, path);
            return path;
        }
    }
    return {};
}

// Lists file names in order of preference; Face takes the first that can be found and opened. Bold
// Japanese gives NotoSansCJK-Bold.ttc (face 0, suffix " JP"), then NotoSansCJKjp-Bold.otf and
// NotoSansJP-Bold.otf.
std::vector<FontCatalogue::Candidate> FontCatalogue::CandidatesFor(FaceGroup group, FontStyle style,
                                                                   CjkVariant variant) const {
    const bool bold = style == FontStyle::Bold;
    std::vector<Candidate> out;
    const auto add = [&](std::string file, long index = 0, std::string suffix = {}) {
        out.push_back({std::move(file), index, std::move(suffix)});
    };
    switch (group) {
        case FaceGroup::Latin:
            // The friendly rounded face first; DejaVu draws the same scripts where it is not installed.
            if (bold) {
                for (const char* f : {"Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf", "NotoSans-Bold.ttf", "LiberationSans-Bold.ttf", "FreeSansBold.ttf"}) add(f);
            } else {
                for (const char* f : {"Comfortaa-Regular.ttf", "DejaVuSans.ttf", "NotoSans-Regular.ttf", "LiberationSans-Regular.ttf", "FreeSans.ttf"}) add(f);
            }
            break;
        case FaceGroup::Thai:
            if (bold) {
                for (const char* f : {"Loma-Bold.ttf", "Garuda-Bold.ttf", "Waree-Bold.ttf", "NotoSansThai-Bold.ttf", "Norasi-Bold.ttf"}) add(f);
            } else {
                for (const char* f : {"Loma.ttf", "Garuda.ttf", "Waree.ttf", "NotoSansThai-Regular.ttf", "Norasi.ttf"}) add(f);
            }
            break;
        case FaceGroup::Cjk: {
            // The collection's faces in their usual order, checked by family name in case it differs.
            static constexpr long COLLECTION_INDEX[] = {2, 3, 0, 1};
            static constexpr const char* UPPER[] = {"SC", "TC", "JP", "KR"};
            static constexpr const char* LOWER[] = {"sc", "tc", "jp", "kr"};
            const auto v = static_cast<std::size_t>(variant);
            const std::string weight = bold ? "Bold" : "Regular";
            add("NotoSansCJK-" + weight + ".ttc", COLLECTION_INDEX[v], std::string(" ") + UPPER[v]);
            add("NotoSansCJK" + std::string(LOWER[v]) + "-" + weight + ".otf");
            add("NotoSans" + std::string(UPPER[v]) + "-" + weight + ".otf");
            if (!bold) {
                add("wqy-microhei.ttc");
                add("DroidSansFallbackFull.ttf");
            }
            break;
        }
    }
    return out;
}

std::unique_ptr<FontFace> FontCatalogue::Open(const std::string& path, const Candidate& candidate, FaceGroup group,
                                              FontStyle style) {
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), OPEN_SIZE, candidate.index);
    if (!font) {
        Log::Error("[FontCatalogue] Cannot open the font file {0} (face {1}): {2}", path, candidate.index, TTF_GetError());
        return nullptr;
    }
    long index = candidate.index;
    if (!candidate.familySuffix.empty()) {
        const char* family = TTF_FontFaceFamilyName(font);
        // If the expected face has another family name, the file's other faces are probed for the
        // suffix. One font stays open at the end: a match replaces the first font, and without a
        // match the first is kept.
        if (!family || !EndsWith(family, candidate.familySuffix)) {
            const long count = TTF_FontFaces(font);
            for (long i = 0; i < count; ++i) {
                if (i == candidate.index) continue;
                TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), OPEN_SIZE, i);
                if (!probe) continue;
                const char* name = TTF_FontFaceFamilyName(probe);
                if (name && EndsWith(name, candidate.familySuffix)) {
                    TTF_CloseFont(font);
                    font = probe;
                    index = i;
                    break;
                }
                TTF_CloseFont(probe);
            }
        }
    }
    // A size that cannot be read stays negative and counts as not reopenable, so the face then
    // keeps a single instance.
    Sint64 fileSize = -1;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        fileSize = SDL_RWsize(rw);
        SDL_RWclose(rw);
    }
    const bool reopenable = fileSize >= 0 && fileSize < REOPENABLE_FILE_SIZE;
    return std::make_unique<FontFace>(font, OPEN_SIZE, path, index, group, style, reopenable);
}

// The names are indexed by the value of the group, so they must stay in the order of FaceGroup.
std::string FontCatalogue::Describe(FaceGroup group, FontStyle style) {
    const char* names[] = {"Latin", "CJK", "Thai"};
    return std::string(names[static_cast<int>(group)]) + (style == FontStyle::Bold ? " bold" : " regular");
}

FontFace* FontCatalogue::Face(FaceGroup group, FontStyle style, CjkVariant variant) {
    if (!EnsureStarted()) return nullptr;
    const int key = FaceKey(group, style, variant);
    if (auto it = _resolved.find(key); it != _resolved.end()) return it->second;

    FontFace* face = nullptr;
    const std::vector<Candidate> candidates = CandidatesFor(group, style, variant);
    for (const Candidate& candidate : candidates) {
        const std::string path = Locate(candidate.file);
        if (path.empty()) continue;
        // Several variants can lead to the same file: wqy-microhei.ttc is a candidate for all four
        // regular CJK variants, and its face is opened once and shared.
        const auto same = std::find_if(_faces.begin(), _faces.end(), [&](const std::unique_ptr<FontFace>& f) {
            return f->path() == path && f->index() == candidate.index;
        });
        if (same != _faces.end()) {
            face = same->get();
            break;
        }
        if (std::unique_ptr<FontFace> opened = Open(path, candidate, group, style)) {
            face = opened.get();
            // Growing this vector moves the owning pointers, not the faces, so addresses already
            // handed out stay valid.
            _faces.push_back(std::move(opened));
            break;
        }
    }
    // Null is stored too, so a missing face does not repeat the file search until the next Rescan.
    _resolved[key] = face;
    if (!face) {
        const std::string what = Describe(group, style);
        // The description leaves out the variant, so a CJK face missing in all four variants is
        // reported once per style.
        if (std::find(_reportedMissing.begin(), _reportedMissing.end(), what) == _reportedMissing.end()) {
            _reportedMissing.push_back(what);
            std::vector<std::string> files;
            for (const Candidate& c : candidates) files.push_back(c.file);
            const std::string fallback = style == FontStyle::Bold
                                             ? "using the " + Describe(group, FontStyle::Regular) + " face"
                                             : std::string("its characters fall back to the other faces");
            Log::Warning("[FontCatalogue] No font file for the {0} face (looked for {1} in {2}); {3}", what,
                         Join(files), Join(_directories), fallback);
        }
    }
    return face;
}

const FontSet& FontCatalogue::SetFor(FontStyle style, std::string_view locale, std::string_view text) {
    return SetFor(style, VariantFor(locale.empty() ? std::string_view(_locale) : locale, text));
}

const FontSet& FontCatalogue::SetFor(FontStyle style, CjkVariant variant) {
    // Two styles of four variants fill the eight slots: Bold Japanese is 1 * 4 + 2 = 6.
    std::unique_ptr<FontSet>& slot = _sets[static_cast<std::size_t>(style) * 4 + static_cast<std::size_t>(variant)];
    if (slot) return *slot;
    std::array<FontFace*, 3> byGroup{};
    std::vector<FontFace*> order;
    const auto keep = [&](FontFace* f) {
        if (f && std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
    };
    for (FaceGroup g : {FaceGroup::Latin, FaceGroup::Cjk, FaceGroup::Thai}) {
        FontFace* f = Face(g, style, variant);
        // A missing bold face is drawn with the regular one of its scripts.
        if (!f && style == FontStyle::Bold) f = Face(g, FontStyle::Regular, variant);
        byGroup[static_cast<std::size_t>(g)] = f;
        keep(f);
    }
    // Gives a bold set the regular faces as a last resort for characters its bold faces lack. For
    // a regular set these are the same faces again, and keep drops them.
    for (FaceGroup g : {FaceGroup::Latin, FaceGroup::Cjk, FaceGroup::Thai}) keep(Face(g, FontStyle::Regular, variant));
    slot = std::make_unique<FontSet>(style, variant, byGroup, std::move(order));
    return *slot;
}

}  // namespace engine
