/*
 * Checks the translations file in data/locale twice: as plain JSON, and through the parser the
 * game uses. The first pass looks at each entry in each offered language for missing, untrimmed or
 * untranslated texts and lost placeholders. The second expects the parser to finish without
 * logging anything. Both are needed, because the parser fills a missing translation with the
 * English text and would not reveal the gap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "localization/commands/ChangeLanguage.h"
#include "localization/Language.h"
#include "platform/base/Log.h"

using namespace kelvaro;

namespace {

// Finds the file from the path of this source: three steps up lead from the file through
// localization and tests to the project root, so moving this source breaks the lookup. A file that
// cannot be opened gives an empty string.
std::string ReadShippedTranslations() {
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" /
                      "locale" / "translations.json";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Words that really are the same as in English, by language.
const std::set<std::pair<std::string, std::string>> SAME_AS_ENGLISH = {
    {"de", "OK"}, {"fr", "OK"}, {"it", "OK"}, {"pt", "OK"}, {"sv", "OK"}, {"ja", "OK"},
    {"es", "No"}, {"it", "No"}, {"fr", "Collections"},
    // The words of the gate's numbers.
    {"it", "zero"}, {"pt", "zero"}, {"fr", "six"}};

TEST(LocalizationTranslationsFile, EveryTextIsTranslatedIntoEveryLanguage) {
    const std::string text = ReadShippedTranslations();
    ASSERT_FALSE(text.empty());
    const auto document = nlohmann::json::parse(text);
    ASSERT_TRUE(document.is_array());
    ASSERT_FALSE(document.empty());

    std::set<std::string> ids;
    for (const auto& entry : document) {
        ASSERT_TRUE(entry.contains("id") && entry["id"].is_string()) << entry.dump();
        const std::string id = entry["id"].get<std::string>();
        // The parser would let the later of two equal ids win, so a duplicate would hide a text.
        EXPECT_TRUE(ids.insert(id).second) << "duplicate id " << id;
        ASSERT_TRUE(entry.contains("en")) << id;
        const std::string english = entry["en"].get<std::string>();
        for (const auto& language : Language::supportedLanguages) {
            SCOPED_TRACE(id + " / " + language);
            // Has to stop the test, since reading an absent key from a constant JSON object is
            // undefined.
            ASSERT_TRUE(entry.contains(language));
            ASSERT_TRUE(entry[language].is_string());
            const std::string value = entry[language].get<std::string>();
            EXPECT_FALSE(value.empty());
            EXPECT_NE(value.front(), ' ');
            EXPECT_NE(value.back(), ' ');
            if (language != "en" && value == english) {
                EXPECT_TRUE(SAME_AS_ENGLISH.count({language, value})) << "\"" << value << "\" is left in English";
            }
            // Placeholders are the same in every language, so substitution fills them all.
            for (std::size_t at = english.find("${"); at != std::string::npos; at = english.find("${", at + 2)) {
                // In "${found} of ${total}" the first match is at 0 with its brace at 7, giving
                // the 8 characters "${found}". The search goes on from 2 and finds "${total}" at
                // 12.
                const std::string placeholder = english.substr(at, english.find('}', at) - at + 1);
                EXPECT_NE(value.find(placeholder), std::string::npos) << placeholder;
            }
        }
    }
}

TEST(LocalizationTranslationsFile, TheGameReadsItInEveryLanguageWithoutComplaint) {
    const std::string text = ReadShippedTranslations();
    for (const auto& language : Language::supportedLanguages) {
        // A new capture for each language, so that a complaint is reported under the language that
        // caused it.
        engine::LogCapture log;
        const Language::TextTable table = ChangeLanguage::ParseTranslations(text, language);
        EXPECT_FALSE(table.empty()) << language;
        // The message is built only when the check fails, and then there is at least one line for
        // front() to return.
        EXPECT_TRUE(log.lines().empty()) << language << ": " << log.lines().front().text;
        for (const auto& [id, value] : table) EXPECT_FALSE(value.empty()) << language << " " << id;
    }
}

}  // namespace
