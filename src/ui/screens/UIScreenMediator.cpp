#include "ui/screens/UIScreenMediator.h"

#include <algorithm>

#include "core/context/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"

namespace kelvaro {

void UIScreenMediator::OnRegister() {
    if (UIScreenView* v = uiScreenView()) {
        _shownSubscription = v->onShown.Subscribe([this] { OnShown(); });
        _hiddenSubscription = v->onHidden.Subscribe([this] { OnHidden(); });
    }
    if (dispatcher) {
        dispatcher->AddListener(EventId::UI_SCREENS_SHOW, this, &UIScreenMediator::OnUIScreensShow);
        dispatcher->AddListener(EventId::UI_SCREENS_HIDE, this, &UIScreenMediator::OnUIScreensHide);
    }
}

void UIScreenMediator::OnRemove() {
    if (UIScreenView* v = uiScreenView()) {
        v->onShown.Unsubscribe(_shownSubscription);
        v->onHidden.Unsubscribe(_hiddenSubscription);
    }
    if (dispatcher) {
        dispatcher->RemoveListener(EventId::UI_SCREENS_SHOW, this, &UIScreenMediator::OnUIScreensShow);
        dispatcher->RemoveListener(EventId::UI_SCREENS_HIDE, this, &UIScreenMediator::OnUIScreensHide);
    }
}

template <class F>
void UIScreenMediator::WithIdsDo(const engine::Event& event, F then) {
    if (!event.data.has_value()) return;
    const auto* ids = event.DataAs<UIScreenIds>();
    if (!ids) {
        engine::Log::Error("[UIScreenMediator::WithIdsDo] Failed to parse ids");
        return;
    }
    then(*ids);
}

void UIScreenMediator::OnUIScreensShow(const engine::Event& event) {
    WithIdsDo(event, [this](const UIScreenIds& ids) {
        if (std::find(ids.begin(), ids.end(), screenId()) != ids.end() && CanShow(_state)) Show();
    });
}

void UIScreenMediator::OnUIScreensHide(const engine::Event& event) {
    WithIdsDo(event, [this](const UIScreenIds& ids) {
        if (std::find(ids.begin(), ids.end(), screenId()) != ids.end() && CanHide(_state)) Hide();
    });
}

void UIScreenMediator::Show() {
    engine::Log::Info("[UIScreenMediator::OnUIScreensShow] Showing screen with id={0}", screenId());
    UIScreenView* v = uiScreenView();
    if (v && InTransition(_state)) v->CancelCurrentTransition();
    _state = State::Showing;
    if (v) v->Show();
}

void UIScreenMediator::Hide() {
    engine::Log::Info("[UIScreenMediator::OnUIScreensShow] Hiding screen with id={0}", screenId());
    UIScreenView* v = uiScreenView();
    if (v && InTransition(_state)) v->CancelCurrentTransition();
    _state = State::Hiding;
    if (v) v->Hide();
}

void UIScreenMediator::OnShown() {
    if (_state == State::Showing) _state = State::Shown;
}

void UIScreenMediator::OnHidden() {
    if (_state == State::Hiding) _state = State::Hidden;
}

}  // namespace kelvaro
