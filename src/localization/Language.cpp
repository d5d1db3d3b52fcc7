/*
 * Keeps one current language code and a shared map of text tables, and answers text lookups from
 * the two together. SetCurrent only changes the code, so a table for it must also be put in with
 * InjectLanguage before GetText finds anything. GetText checks through HasText, then fills
 * placeholders with Substitute. Neither SetCurrent nor InjectLanguage raises OnLanguageChanged;
 * the caller does that when both are done.
 */
#include "localization/Language.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/object/World.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"Language"};

}  // namespace

engine::Signal<> Language::OnLanguageChanged;
const std::vector<std::string> Language::supportedLanguages = {"en", "de", "es", "fr", "it", "nl", "pt",
                                                               "sv", "tr", "zh", "ru", "ja", "ko"};
std::map<std::string, Language::TextTable, std::less<>> Language::languageKeys;

namespace {

// Tests start every case from a fresh world; the language goes back to its start with it.
[[maybe_unused]] const bool RESET_REGISTERED = [] {
    engine::World::Get().AddResetHandler([] { Language::Reset(); });
    return true;
}();

}  // namespace

Language& Language::Instance() {
    static Language instance;
    return instance;
}

const std::string& Language::GetCurrent() { return Instance().currentLanguage; }

const std::string& Language::SetCurrent(std::string_view locale) {
    // The match is exact: "de" is kept, while "th" or "DE" becomes "en".
    Instance().currentLanguage = IsSupported(locale) ? std::string(locale) : std::string(DEFAULT_LANGUAGE);
    return Instance().currentLanguage;
}

bool Language::IsSupported(std::string_view locale) {
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), locale) != supportedLanguages.end();
}

bool Language::HasText(std::string_view key) const {
    const auto table = languageKeys.find(currentLanguage);
    if (table == languageKeys.end()) return false;
    const auto text = table->second.find(key);
    // An empty text counts as missing, so GetText warns about it too.
    return text != table->second.end() && !text->second.empty();
}

std::string Language::GetText(std::string_view key) { return GetText(key, {}); }

std::string Language::GetText(std::string_view key, const Replacements& replacements) {
    if (key.empty()) return {};
    const Language& self = Instance();
    if (!self.HasText(key)) {
        LOG("GetText").Warning("No text for key={0} in language={1}", key, self.currentLanguage);
        return {};
    }
    // Both lookups are dereferenced unchecked because HasText has just found this key in this
    // table.
    const std::string& text = languageKeys.find(self.currentLanguage)->second.find(key)->second;
    return replacements.empty() ? text : Substitute(text, replacements);
}

std::string Language::Substitute(std::string text, const Replacements& replacements) {
    // Pairs are applied one after another to the same text, so a later pair also replaces inside
    // values inserted earlier: "${a}" with (a, "${b}") then (b, "x") ends as "x".
    for (const auto& [name, value] : replacements) {
        const std::string placeholder = "${" + name + "}";
        // Searching on after each inserted value: a value that holds the placeholder itself is
        // inserted once, not expanded again.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

void Language::InjectLanguage(const std::string& language, TextTable values) {
    // Assigns the whole table, so keys absent from the new one are gone rather than merged.
    languageKeys[language] = std::move(values);
}

// The pointer survives the loading of other languages, since map nodes do not move, but Reset
// clears the map and leaves it dangling.
const Language::TextTable* Language::GetTextMap(std::string_view language) const {
    const auto it = languageKeys.find(language);
    return it == languageKeys.end() ? nullptr : &it->second;
}

std::string Language::NativeName(std::string_view code) {
    static const std::map<std::string, std::string, std::less<>> NAMES = {
        {"en", "English"}, {"de", "Deutsch"},    {"es", "Español"}, {"fr", "Français"}, {"it", "Italiano"},
        {"nl", "Nederlands"}, {"pt", "Português"}, {"sv", "Svenska"}, {"tr", "Türkçe"},   {"zh", "中文"},
        {"ru", "Русский"}, {"ja", "日本語"},      {"ko", "한국어"}};
    const auto it = NAMES.find(code);
    return it == NAMES.end() ? std::string(code) : it->second;
}

void Language::Reset() {
    Instance().currentLanguage = DEFAULT_LANGUAGE;
    languageKeys.clear();
    OnLanguageChanged.Clear();
}

}  // namespace kelvaro
