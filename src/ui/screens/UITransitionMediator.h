#pragma once
// Drives the full-screen cover from UI_TRANSITION_SHOW and UI_TRANSITION_HIDE and runs
// UIState.continueAction each time the cover has finished showing or hiding.

#include "platform/framework/Mediator.h"
#include "ui/screens/UITransitionView.h"

namespace kelvaro {

class AudioService;
class UIState;

class UITransitionMediator : public engine::MediatorOf<UITransitionView> {
public:
    // The state changes only when an animation has ended, not when it starts.
    enum class State { None = 0, Shown = 1, Hidden = 2 };

    UIState* uiState = nullptr;
    AudioService* audioService = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

    State state() const { return _state; }

private:
    void Show();
    void Hide();
    void OnShown();
    void OnHidden();
    void ExecuteContinueAction();

    State _state = State::None;
    bool _hiding = false;  // a hide has started and not ended
};

}  // namespace kelvaro
