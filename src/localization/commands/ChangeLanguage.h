#pragma once
// Switches the game to the language code carried by CHANGE_LANGUAGE: records it in the saved
// progress (a user's first language also picks the officers' uniform), saves, loads that
// language's texts, then dispatches LANGUAGE_CHANGED and raises Language::OnLanguageChanged.
//
// A translations file that is not a JSON array of objects, an entry without a text "id", or a
// value that is not a text loads no texts (those loaded before stay) and names the file and the
// entry. During start-up (a FailureScope lives) that fails the command with an exception, which
// the start-up step reports; a switch from the settings logs the error and completes, so a bad
// file never takes the game down from a button.

#include <string>

#include "localization/Language.h"
#include "platform/framework/Command.h"

namespace kelvaro {

class Localization;
class UserState;

class ChangeLanguage : public engine::CommandOf<std::string> {
public:
    static constexpr const char* TRANSLATIONS_RESOURCE = "locale/translations";

    UserState* userState = nullptr;
    Localization* localization = nullptr;

    // While one lives, a bad translations file fails the switch instead of being logged.
    class FailureScope {
    public:
        FailureScope() { ++_failureScopes; }
        ~FailureScope() { --_failureScopes; }
        FailureScope(const FailureScope&) = delete;
        FailureScope& operator=(const FailureScope&) = delete;
    };

    void Inject(engine::Injector& in) override;
    void Execute() override;

    // Loads the current language's texts from the translations resource; without one, nothing.
    static void InitLanguageFiles();
    // The table of `language` from the translations text: each entry's text in that language,
    // else in English, else empty; a later entry with the same id wins (with a warning).
    static Language::TextTable ParseTranslations(const std::string& text, const std::string& language);

private:
    void RecordInUser(const std::string& language);

    static int _failureScopes;
};

}  // namespace kelvaro
