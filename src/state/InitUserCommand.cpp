#include "state/InitUserCommand.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioService.h"
#include "core/events/EventId.h"
#include "localization/Localization.h"
#include "platform/app/Platform.h"
#include "platform/base/Log.h"
#include "platform/base/Saturating.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "state/StorageService.h"
#include "state/UserState.h"
#include "state/UserStateAutoSave.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"InitUserCommand"};

}  // namespace

void InitUserCommand::Inject(engine::Injector& in) {
    in.Get(userState);
    in.Get(storageService);
    in.Get(audioService);
    in.Get(localization);
    in.Get(uiState);
}

void InitUserCommand::Execute() {
    LOG.Info("Initializing user");
    const std::optional<std::string> text = storageService->Load(UserState::STORAGE_ID);
    LOG.Info("userDataString={0}", text.value_or(std::string()));

    AttachAutoSave();
    if (!text) {
        CreateNewUser();
    } else if (!text->empty()) {
        try {
            LoadSaved(*text);
        } catch (const std::exception& e) {
            LOG.Error("Failed to parse userState ({0})", e.what());
            // The record is kept on disk before anything replaces it, so no progress is lost.
            const std::string kept = storageService->KeepAside(UserState::STORAGE_ID, *text);
            if (!kept.empty()) LOG.Warning("Kept the unreadable saved user state as {0}", kept);
            storageService->Save(UserState::STORAGE_ID, "");
            // Whatever the failed load had copied is dropped: the new user starts clean.
            userState->Update(UserState{});
            ApplySwitches();
            CreateNewUser();
        }
    }
    // An empty text was left by an earlier failure: nothing to load and no new user.
    engine::SaturatingIncrement(userState->gameStarts);
    CheckRating();
}

void InitUserCommand::LoadSaved(const std::string& text) {
    std::vector<std::string> repairs;
    const UserState loaded = UserState::FromJson(text, &repairs);
    for (const std::string& repair : repairs) {
        LOG.Warning("Mended saved user state: {0}", repair);
    }
    userState->Update(loaded);
    ApplySwitches();
}

void InitUserCommand::ApplySwitches() {
    audioService->SetMusicActive(userState->musicActive);
    audioService->SetEffectsActive(userState->sfxActive);
    if (userState->uniform != CharacterUniformId::None) {
        localization->uniformId = userState->uniform;
    } else if (userState->language && !userState->language->empty()) {
        // A record with a language but no uniform gets the uniform that language gives.
        userState->uniform = Localization::LanguageToUniform(*userState->language);
        localization->uniformId = userState->uniform;
    }
    // A user without either keeps the model's default until the language is chosen.
}

void InitUserCommand::CreateNewUser() {
    LOG.Info("Creating new user");
    userState->sessions = 0;
    userState->gameStarts = 0;
    storageService->Save(UserState::STORAGE_ID, userState->ToJson());
}

void InitUserCommand::CheckRating() {
    if (GAMESTARTS_FOR_APPS_RATING <= 0 || userState->gameStarts % GAMESTARTS_FOR_APPS_RATING != 0) return;
    // No screen exists yet at start-up, so the request would reach no one: it waits on UIState.
    uiState->rateUsPending = true;
    LOG.Info("Rate-us requested at game start {0}; pending until its popup registers",
                      userState->gameStarts);
    storageService->SaveUnderKey(REVIEWED_VERSION_KEY, engine::Platform::Version());
}

void InitUserCommand::AttachAutoSave() {
    UserStateAutoSave::Attach(injectionBinder->GetShared<engine::Dispatcher>());
}

}  // namespace kelvaro
