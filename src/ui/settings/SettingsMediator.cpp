/*
 * Connects the settings view's signals to the audio service, the user state and the dispatcher.
 * Registering subscribes to the view and sets its audio switch from the service; from then on each
 * signal leads to one private handler, and language, save and reset requests leave as dispatched
 * events. The back key takes the same path as the close button, because Show pushes an action that
 * calls OnClose and Hide takes it off again.
 */
#include "ui/settings/SettingsMediator.h"

#include <string>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "state/UserState.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SettingsMediator"};
// The lines of this file that carry ParentAreaMediator's tag, as they always have.
constexpr engine::LogTag PARENT_AREA_MEDIATOR_LOG{"ParentAreaMediator"};

}  // namespace

void SettingsMediator::Inject(engine::Injector& in) {
    in.Get(audioService);
    in.Get(uiState);
    in.Get(userState);
}

void SettingsMediator::OnRegister() {
    UIScreenMediator::OnRegister();
    if (SettingsView* v = view.Get()) {
        subscriptions += v->onClose.Connect([this] { OnClose(); });
        subscriptions += v->onLanguageChanged.Connect([this] { OnLanguageChanged(); });
        subscriptions += v->onToggleAudio.Connect([this] { OnToggleAudio(); });
        subscriptions += v->onReset.Connect([this] { OnReset(); });
        // One switch stands for two flags, and the effects flag is the one it shows.
        v->SetAudioToggle(audioService->effectsActive());
    }
    dispatcher->Dispatch<EventId::UI_TRANSITION_HIDE>();
}

void SettingsMediator::OnRemove() {
    // The action calls into this mediator, so it must not outlive it; a screen that is not shown
    // has none (and then nothing is removed, nor logged, at every shutdown).
    if (uiState->HasBackButtonAction(BACK_BUTTON_ACTION_ID)) uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void SettingsMediator::Show() {
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnClose(); });
    UIScreenMediator::Show();
}

void SettingsMediator::Hide() {
    // After a press of the back key the action is already popped, so this finds nothing; after the
    // close button it is still on the stack.
    uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    UIScreenMediator::Hide();
}

void SettingsMediator::OnHidden() {
    UIScreenMediator::OnHidden();
    dispatcher->Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::Home});
}

void SettingsMediator::OnClose() {
    // A close that comes while the screen takes no input is dropped, not kept for later.
    if (acceptingInput()) Hide();
}

void SettingsMediator::OnLanguageChanged() {
    audioService->PlayEffect(AudioId::UIButtonClickedStandard);
    const std::string language = view ? view->selectedLanguage() : std::string{};
    // Empty covers a missing view, a missing drop-down and an index outside the list; no event is
    // sent for any of them.
    if (language.empty()) {
        LOG("OnLanguageChanged").Warning("The drop-down's index names no language");
        return;
    }
    PARENT_AREA_MEDIATOR_LOG("OnLanguageChanged").Info("Changing language={0}", language);
    dispatcher->Dispatch<EventId::CHANGE_LANGUAGE>(language);
}

void SettingsMediator::OnToggleAudio() {
    // The new state is the opposite of the effects flag, and music follows it: with effects on and
    // music off, one click turns both off.
    const bool active = !audioService->effectsActive();
    audioService->SetEffectsActive(active);
    audioService->SetMusicActive(active);
    if (view) view->SetAudioToggle(active);
    // Both flags are read back from the service, and they must be in the user state before
    // SAVE_USER_STATE goes out.
    userState->musicActive = audioService->musicActive();
    userState->sfxActive = audioService->effectsActive();
    if (audioService->musicActive()) audioService->PlayMusic(AudioId::BackgroundMusicMain);
    dispatcher->Dispatch<EventId::SAVE_USER_STATE>();
}

void SettingsMediator::OnReset() {
    dispatcher->Dispatch<EventId::RESET_USER>();
}

}  // namespace kelvaro
