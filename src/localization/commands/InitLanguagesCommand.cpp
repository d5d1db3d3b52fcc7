#include "localization/commands/InitLanguagesCommand.h"

#include <map>

#include "core/events/EventId.h"
#include "localization/commands/ChangeLanguage.h"
#include "localization/Language.h"
#include "localization/Localization.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "state/UserState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"InitLanguagesCommand"};

}  // namespace

void InitLanguagesCommand::Inject(engine::Injector& in) {
    in.Get(userState);
    in.Get(localization);
}

void InitLanguagesCommand::Execute() {
    LOG.Info("Initializing languages ...");
    // At start-up a bad translations file fails this command; the start-up step reports it.
    const ChangeLanguage::FailureScope failuresPropagate;
    // A saved language is used as it is, even one the game no longer offers: the texts then fall
    // back to English while the saved code stays.
    if (userState->language.value_or("").empty()) {
        userState->language = ChooseForNewUser(engine::Platform::Language());
    }
    dispatcher->Dispatch<EventId::CHANGE_LANGUAGE>(*userState->language);
}

std::string InitLanguagesCommand::DeviceLanguageCode(const engine::SystemLanguage& language) {
    // The system gives ISO codes; the game keeps a few older forms of its own ("iw", "in", "by").
    static const std::map<std::string, std::string, std::less<>> CODES = {
        {"af", "af"}, {"ar", "ar"}, {"eu", "eu"}, {"be", "by"}, {"by", "by"}, {"bg", "bg"}, {"ca", "ca"},
        {"zh", "zh"}, {"cs", "cs"}, {"da", "da"}, {"nl", "nl"}, {"en", "en"}, {"et", "et"}, {"fo", "fo"},
        {"fi", "fi"}, {"fr", "fr"}, {"de", "de"}, {"el", "el"}, {"he", "iw"}, {"iw", "iw"}, {"hu", "hu"},
        {"is", "is"}, {"id", "in"}, {"in", "in"}, {"it", "it"}, {"ja", "ja"}, {"ko", "ko"}, {"lv", "lv"},
        {"lt", "lt"}, {"no", "no"}, {"nb", "no"}, {"nn", "no"}, {"pl", "pl"}, {"pt", "pt"}, {"ro", "ro"},
        {"ru", "ru"}, {"sh", "sh"}, {"sr", "sh"}, {"hr", "sh"}, {"bs", "sh"}, {"sk", "sk"}, {"sl", "sl"},
        {"es", "es"}, {"sv", "sv"}, {"th", "th"}, {"tr", "tr"}, {"uk", "uk"}, {"vi", "vi"}};
    if (language.language == "zh" && language.script == "Hant") return Language::DEFAULT_LANGUAGE;
    const auto it = CODES.find(language.language);
    return it == CODES.end() ? std::string(Language::DEFAULT_LANGUAGE) : it->second;
}

std::string InitLanguagesCommand::ChooseForNewUser(const engine::SystemLanguage& device) {
    const std::string code = DeviceLanguageCode(device);
    if (Language::IsSupported(code)) {
        LOG.Info("Setting language to {0}", code);
        return code;
    }
    LOG.Info("User language ({0}) no available -> Setting default language {1}",
                      code, Language::DEFAULT_LANGUAGE);
    return Language::DEFAULT_LANGUAGE;
}

}  // namespace kelvaro
