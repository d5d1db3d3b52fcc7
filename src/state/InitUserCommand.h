#pragma once
// Start-up step after the configuration: loads the saved progress into UserState (or creates a new
// user), applies the sound switches and the uniform, counts the start, asks for the rate-us popup
// on every fifth start, and hooks saving to the application going to the background or quitting.

#include <cstdint>

#include "platform/framework/Command.h"

namespace kelvaro {

class AudioService;
class Localization;
class StorageService;
class UIState;
class UserState;

class InitUserCommand : public engine::Command {
public:
    static inline std::int32_t GAMESTARTS_FOR_APPS_RATING = 5;
    // The review-state entry that records which version was last asked for a rating.
    static constexpr const char* REVIEWED_VERSION_KEY = "Rating_appVersionReviewed";

    UserState* userState = nullptr;
    StorageService* storageService = nullptr;
    AudioService* audioService = nullptr;
    Localization* localization = nullptr;
    UIState* uiState = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;

private:
    void LoadSaved(const std::string& text);
    void ApplySwitches();
    void CreateNewUser();
    void CheckRating();
    void AttachAutoSave();
};

}  // namespace kelvaro
