/*
 * Answers questions about the system through SDL and keeps two process-wide texts, the version and
 * the language override. Language takes the override if there is one, else the first locale SDL
 * lists, and both go through LanguageFromLocale, so they follow the same rules.
 */
#include "platform/app/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string& VersionText() {
    static std::string version = "0.0.0";
    return version;
}

std::string& LanguageOverride() {
    static std::string locale;
    return locale;
}

}  // namespace

void Platform::SetLanguageOverride(std::string locale) { LanguageOverride() = std::move(locale); }

std::string Platform::Version() { return VersionText(); }

void Platform::SetVersion(std::string version) { VersionText() = std::move(version); }

std::string Platform::Name() { return SDL_GetPlatform(); }

SystemLanguage Platform::LanguageFromLocale(std::string_view language, std::string_view country) {
    // "zh-Hant", "zh_Hant_TW", "pt-BR": the language is the part before the first separator.
    const std::size_t cut = language.find_first_of("-_");
    const std::string code = Lower(language.substr(0, cut));
    const std::string rest = cut == std::string_view::npos ? std::string() : Lower(language.substr(cut + 1));
    SystemLanguage result;
    // Codes such as "C" or an empty text keep the default, English.
    if (code.size() < 2 || code.size() > 3 || !std::isalpha(static_cast<unsigned char>(code[0]))) return result;
    result.language = code;
    if (code != "zh") return result;
    // The region is the country given apart or, as in "zh-TW" (a --lang code), a two-letter part
    // of the locale itself.
    std::string region = Lower(country);
    // Looks for the region only when no country was given: for "zh-TW" rest is "tw", which becomes
    // the region and ends the loop. A three-digit region is passed over.
    for (std::size_t at = 0; region.empty() && at < rest.size();) {
        const std::size_t end = std::min(rest.find_first_of("-_", at), rest.size());
        if (end - at == 2 && std::isalpha(static_cast<unsigned char>(rest[at]))) region = rest.substr(at, 2);
        at = end + 1;
    }
    // A named script wins over the region: "zh-Hans-HK" gives Hans although "hk" alone would give
    // Hant.
    if (rest.rfind("hant", 0) == 0) result.script = "Hant";
    else if (rest.rfind("hans", 0) == 0) result.script = "Hans";
    else if (region == "tw" || region == "hk" || region == "mo") result.script = "Hant";
    else result.script = "Hans";
    return result;
}

SystemLanguage Platform::Language() {
    if (!LanguageOverride().empty()) return LanguageFromLocale(LanguageOverride(), "");
    SDL_Locale* locales = SDL_GetPreferredLocales();
    SystemLanguage result;
    if (locales && locales[0].language) {
        // The country may be null, and a string_view cannot be made from null. The result owns its
        // strings, so the list can be freed below.
        result = LanguageFromLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    }
    SDL_free(locales);
    return result;
}

bool Platform::OpenUrl(const std::string& url) {
    // SDL_OpenURL returns 0 on success; an empty link never reaches it, so the log gives its own
    // reason.
    if (url.empty() || SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("[Platform] Cannot open the link '{0}': {1}", url, url.empty() ? "it is empty" : SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
