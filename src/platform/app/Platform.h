#pragma once
// Small facts about the platform the game runs on, and the few requests it makes of it.

#include <string>
#include <string_view>

namespace engine {

// A language as a lower-case two-letter code, plus the script where a language is written in
// more than one ("Hans" or "Hant" for Chinese; empty otherwise).
struct SystemLanguage {
    std::string language = "en";
    std::string script;
    bool operator==(const SystemLanguage&) const = default;
};

class Platform {
public:
    // The application's version ("0.1.0"), as the program told it at start.
    static std::string Version();
    static void SetVersion(std::string version);
    // The platform's name as SDL gives it ("Linux", "Windows", "Android", "Emscripten", ...).
    static std::string Name();
    // The user's first preferred language; English when the system names none. A language set
    // with SetLanguageOverride (the --lang option) stands in for the system's.
    static SystemLanguage Language();
    // "sv", "zh-Hant", ...; an empty text goes back to the system's language.
    static void SetLanguageOverride(std::string locale);
    // The language of one locale: "zh" with country TW, HK or MO is Traditional Chinese, other
    // Chinese is Simplified unless the language names its script ("zh-Hant").
    static SystemLanguage LanguageFromLocale(std::string_view language, std::string_view country);
    // Opens a link in the system's browser or store; false (with a log line) when it cannot.
    static bool OpenUrl(const std::string& url);
};

}  // namespace engine
