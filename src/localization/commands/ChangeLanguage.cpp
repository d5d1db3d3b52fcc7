/*
 * Carries out a language switch in a fixed order: the user's state, the save, the current
 * language, the region, the texts, and last the notifications. InitLanguageFiles reads the
 * language that SetCurrent has just set, and listeners are told only after the tables are in
 * place. Parsing reports bad data by exception, and Execute decides whether that ends the command
 * or is just logged.
 */
#include "localization/commands/ChangeLanguage.h"

#include "platform/data/JsonReader.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/events/EventId.h"
#include "localization/Localization.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "platform/scene/Resources.h"
#include "state/UserState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ChangeLanguage"};
// The lines of this file that carry InitLanguageFiles's tag, as they always have.
constexpr engine::LogTag INIT_LANGUAGE_FILES_LOG{"InitLanguageFiles"};

}  // namespace

// A count rather than a flag, so that when scopes nest, the end of an inner one does not cancel
// the outer one.
int ChangeLanguage::_failureScopes = 0;

namespace {

[[noreturn]] void Fail(std::size_t index, const std::string& what) {
    throw std::runtime_error(std::string(ChangeLanguage::TRANSLATIONS_RESOURCE) + ": entry " +
                             std::to_string(index) + ": " + what);
}

}  // namespace

void ChangeLanguage::Inject(engine::Injector& in) {
    in.Get(userState);
    in.Get(localization);
}

void ChangeLanguage::Execute() {
    engine::Log::Info("ChangeLanguageCommand");
    const std::string language = payload();
    if (language.empty()) {
        LOG.Error("{0} carries no language code; the language stays {1}",
                           EventId::CHANGE_LANGUAGE, Language::GetCurrent());
        return;
    }
    RecordInUser(language);
    // The save is requested before the texts are loaded, so a bad translations file cannot prevent
    // it.
    dispatcher->Dispatch<EventId::SAVE_USER_STATE>();
    // An unsupported code is recorded in the user as it came but becomes "en" here: "th" loads
    // English texts.
    Language::SetCurrent(language);
    // The requested code, not the fallback: a saved Thai player keeps the Asian skins.
    localization->regionId = Localization::LanguageToRegion(language);
    try {
        InitLanguageFiles();
    } catch (const std::exception& e) {
        // Rethrowing skips both notifications below, while the recorded language, current language
        // and region stay changed.
        if (_failureScopes > 0) throw;
        INIT_LANGUAGE_FILES_LOG.Error("{0}; no texts loaded for {1}", e.what(), Language::GetCurrent());
    }
    LOG.Info("language={0} texts={1} uniform={2} region={3}", language, Language::GetCurrent(),
             localization->uniformId, localization->regionId);
    dispatcher->Dispatch<EventId::LANGUAGE_CHANGED>();
    Language::OnLanguageChanged.Raise();
}

void ChangeLanguage::RecordInUser(const std::string& language) {
    // Only a user who has never had a language gets a uniform from it; later switches keep it.
    const bool firstLanguage = userState->uniform == CharacterUniformId::None;
    userState->language = language;
    if (firstLanguage) {
        const CharacterUniformId uniform = Localization::LanguageToUniform(language);
        userState->uniform = uniform;
        // For a user who already has a uniform, this method leaves the value in localization
        // untouched.
        localization->uniformId = uniform;
    }
}

void ChangeLanguage::InitLanguageFiles() {
    const auto text = engine::Resources::LoadText(TRANSLATIONS_RESOURCE);
    // Without the resource the tables stay as they are and the switch still completes with its
    // notifications.
    if (!text) return;
    const std::string& language = Language::GetCurrent();
    // Parsing finishes before the table is replaced, so an exception leaves the earlier texts of
    // this language in place.
    Language::Instance().InjectLanguage(language, ParseTranslations(*text, language));
}

Language::TextTable ChangeLanguage::ParseTranslations(const std::string& text, const std::string& language) {
    engine::JsonFault fault;
    std::optional<nlohmann::json> parsed = engine::JsonReader::Parse(text, TRANSLATIONS_RESOURCE, fault);
    if (!parsed) throw std::runtime_error(fault.ToString());
    const nlohmann::json& document = *parsed;
    if (!document.is_array()) throw std::runtime_error(std::string(TRANSLATIONS_RESOURCE) + ": not a JSON array");

    Language::TextTable table;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& entry = document[i];
        if (!entry.is_object()) Fail(i, "not a JSON object");
        const auto id = entry.find("id");
        if (id == entry.end()) Fail(i, "no \"id\"");
        if (!id->is_string()) Fail(i, "\"id\" is not a text");
        const std::string key = id->get<std::string>();

        std::string value;
        // The first code present decides, even with an empty text: for "de", an entry with "de" as
        // "" and "en" as "Hi" gives "". English is used only when "de" is absent.
        for (const std::string& code : {language, std::string(Language::DEFAULT_LANGUAGE)}) {
            const auto found = entry.find(code);
            if (found == entry.end()) continue;
            if (!found->is_string()) Fail(i, "(id=" + key + ") the value under \"" + code + "\" is not a text");
            value = found->get<std::string>();
            break;
        }
        if (table.count(key)) INIT_LANGUAGE_FILES_LOG.Warning("Replacing content for key={0}", key);
        // An entry with neither language is stored with an empty text, which GetText later treats
        // as missing.
        table[key] = std::move(value);
    }
    return table;
}

}  // namespace kelvaro
