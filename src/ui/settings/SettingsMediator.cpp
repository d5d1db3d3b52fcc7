#include "ui/settings/SettingsMediator.h"

#include <string>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "core/context/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "state/UserState.h"
#include "ui/state/UIState.h"

namespace kelvaro {

void SettingsMediator::Inject(engine::Injector& in) {
    in.Get(audioService);
    in.Get(uiState);
    in.Get(userState);
}

void SettingsMediator::OnRegister() {
    UIScreenMediator::OnRegister();
    if (SettingsView* v = view.Get()) {
        const auto add = [this](engine::Signal<>& signal, void (SettingsMediator::*handler)()) {
            _subscriptions.emplace_back(&signal, signal.Subscribe([this, handler] { (this->*handler)(); }));
        };
        add(v->onClose, &SettingsMediator::OnClose);
        add(v->onLanguageChanged, &SettingsMediator::OnLanguageChanged);
        add(v->onToggleAudio, &SettingsMediator::OnToggleAudio);
        add(v->onReset, &SettingsMediator::OnReset);
        v->SetAudioToggle(audioService ? audioService->effectsActive() : true);
    }
    if (dispatcher) dispatcher->Dispatch(EventId::UI_TRANSITION_HIDE);
}

void SettingsMediator::OnRemove() {
    UIScreenMediator::OnRemove();
    // The action calls into this mediator, so it must not outlive it.
    if (uiState) uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    if (view) {
        for (auto& [signal, id] : _subscriptions) signal->Unsubscribe(id);
    }
    _subscriptions.clear();
}

void SettingsMediator::Show() {
    if (uiState) uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnClose(); });
    UIScreenMediator::Show();
}

void SettingsMediator::Hide() {
    if (uiState) uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    UIScreenMediator::Hide();
}

void SettingsMediator::OnHidden() {
    UIScreenMediator::OnHidden();
    if (dispatcher) dispatcher->Dispatch(EventId::UI_SCREENS_SHOW, UIScreenIds{UIScreenId::Home});
}

void SettingsMediator::OnClose() {
    if (acceptingInput()) Hide();
}

void SettingsMediator::OnLanguageChanged() {
    if (audioService) audioService->PlayEffect(AudioId::UIButtonClickedStandard);
    const std::string language = view ? view->selectedLanguage() : std::string{};
    if (language.empty()) {
        engine::Log::Warning("[SettingsMediator::OnLanguageChanged] The drop-down's index names no language");
        return;
    }
    engine::Log::Info("[ParentAreaMediator::OnLanguageChanged] Changing language={0}", language);
    if (dispatcher) dispatcher->Dispatch(EventId::CHANGE_LANGUAGE, language);
}

void SettingsMediator::OnToggleAudio() {
    if (!audioService) return;
    const bool active = !audioService->effectsActive();
    audioService->SetEffectsActive(active);
    audioService->SetMusicActive(active);
    if (view) view->SetAudioToggle(active);
    if (userState) {
        userState->musicActive = audioService->musicActive();
        userState->sfxActive = audioService->effectsActive();
    }
    if (audioService->musicActive()) audioService->PlayMusic(AudioId::BackgroundMusicMain);
    if (dispatcher) dispatcher->Dispatch(EventId::SAVE_USER_STATE);
}

void SettingsMediator::OnReset() {
    if (dispatcher) dispatcher->Dispatch(EventId::RESET_USER);
}

}  // namespace kelvaro
