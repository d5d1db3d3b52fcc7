#include "ui/screens/UITransitionMediator.h"

#include <functional>
#include <utility>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"UITransitionMediator"};

}  // namespace

void UITransitionMediator::Inject(engine::Injector& in) {
    in.Get(uiState);
    in.Get(audioService);
}

void UITransitionMediator::OnRegister() {
    if (UITransitionView* v = view.Get()) {
        subscriptions += v->onShown.Connect([this] { OnShown(); });
        subscriptions += v->onHidden.Connect([this] { OnHidden(); });
    }
    _state = State::Hidden;
    Listen<EventId::UI_TRANSITION_SHOW>(&UITransitionMediator::Show);
    Listen<EventId::UI_TRANSITION_HIDE>(&UITransitionMediator::Hide);
}

void UITransitionMediator::Show() {
    if (_state == State::Shown) {
        // During a running hide the action runs when the hide ends. With the cover simply up,
        // nothing would run it: kept, it would run later against a scene that is gone, or load
        // a second one.
        if (!_hiding && uiState->continueAction) {
            LOG("Show").Warning("The cover is up already; the continue action of this show is dropped");
            uiState->continueAction = nullptr;
        }
        return;
    }
    LOG("Show").Info("Showing UI transition");
    if (UITransitionView* v = view.Get()) v->Show();
    audioService->PlayEffect(AudioId::UITransitionIn);
}

void UITransitionMediator::Hide() {
    if (_state == State::Hidden) return;
    LOG("Hide").Info("Hiding UI transition");
    _hiding = true;
    if (UITransitionView* v = view.Get()) v->Hide();
    audioService->PlayEffect(AudioId::UITransitionOut);
}

void UITransitionMediator::OnShown() {
    _state = State::Shown;
    ExecuteContinueAction();
}

void UITransitionMediator::OnHidden() {
    _state = State::Hidden;
    _hiding = false;
    ExecuteContinueAction();
}

void UITransitionMediator::ExecuteContinueAction() {
    LOG("ExecuteContinueAction").Info("Continue");
    if (!uiState->continueAction) return;
    // Taken out before it runs, so that an action which stores the next one does not lose it.
    std::function<void()> action = std::move(uiState->continueAction);
    uiState->continueAction = nullptr;
    action();
}

}  // namespace kelvaro
