#pragma once
// Chooses the language at start-up (after the saved progress is loaded): the saved one, or for a
// user without one the device's language when the game offers it, else English; then switches to
// it through CHANGE_LANGUAGE. A bad translations file fails this command with an exception.

#include <string>

#include "platform/app/Platform.h"
#include "platform/framework/Command.h"

namespace kelvaro {

class Localization;
class UserState;

class InitLanguagesCommand : public engine::Command {
public:
    UserState* userState = nullptr;
    Localization* localization = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;

    // The game's two-letter code for a device language; Traditional Chinese and any language the
    // game does not know give "en".
    static std::string DeviceLanguageCode(const engine::SystemLanguage& language);
    // The language for a user who has none yet: the device's code if supported, else "en" (logged).
    static std::string ChooseForNewUser(const engine::SystemLanguage& device);
};

}  // namespace kelvaro
