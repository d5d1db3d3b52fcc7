#pragma once
// The current language and the loaded text tables: the texts a screen shows are looked up here by
// id. Tables are loaded per language by ChangeLanguage; OnLanguageChanged tells the scene texts
// (TextIDHelper) to refresh once the new texts are in place.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object/Signal.h"

namespace kelvaro {

class Language {
public:
    using TextTable = std::map<std::string, std::string, std::less<>>;
    // (name, value) pairs; each "${name}" of a text becomes the value, in the list's order.
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* DEFAULT_LANGUAGE = "en";

    // Raised after a language switch, once the new texts are in place.
    static engine::Signal<> OnLanguageChanged;
    // The languages the game offers, in the order the settings list them.
    static const std::vector<std::string> supportedLanguages;
    // Loaded tables by language code.
    static std::map<std::string, TextTable, std::less<>> languageKeys;

    std::string currentLanguage = DEFAULT_LANGUAGE;

    static Language& Instance();
    static const std::string& GetCurrent();
    // An unsupported code sets "en". Returns the language set.
    static const std::string& SetCurrent(std::string_view locale);
    static bool IsSupported(std::string_view locale);

    // Whether the current language's table has a non-empty text under `key`.
    bool HasText(std::string_view key) const;
    // The current language's text; the empty text for "" and, with a warning naming the key, for
    // a missing or empty text.
    static std::string GetText(std::string_view key);
    static std::string GetText(std::string_view key, const Replacements& replacements);
    static std::string Substitute(std::string text, const Replacements& replacements);

    // Replaces the table of `language`.
    void InjectLanguage(const std::string& language, TextTable values);
    // The table of `language`; null when it has not been loaded.
    const TextTable* GetTextMap(std::string_view language) const;

    // The language's own name for itself ("Deutsch", "日本語"), for the language list: a reader
    // finds their language whatever language is set. The code itself for an unknown code.
    static std::string NativeName(std::string_view code);

    // Back to the state at start: "en", no tables, no handlers.
    static void Reset();
};

}  // namespace kelvaro
