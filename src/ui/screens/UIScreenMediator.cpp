/*
 * Moves a screen through its states: requests from the dispatcher start a transition, and the
 * view's signals end it. The listeners check whether the current state allows the request; Show
 * and Hide themselves do not, so a direct caller skips that check.
 */
#include "ui/screens/UIScreenMediator.h"

#include <algorithm>

#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"UIScreenMediator"};

}  // namespace

void UIScreenMediator::OnRegister() {
    if (UIScreenView* v = uiScreenView()) {
        subscriptions += v->onShown.Connect([this] { OnShown(); });
        subscriptions += v->onHidden.Connect([this] { OnHidden(); });
    }
    Listen<EventId::UI_SCREENS_SHOW>(&UIScreenMediator::OnUIScreensShow);
    Listen<EventId::UI_SCREENS_HIDE>(&UIScreenMediator::OnUIScreensHide);
}

void UIScreenMediator::OnUIScreensShow(const UIScreenIds& ids) {
    if (std::find(ids.begin(), ids.end(), screenId()) != ids.end() && CanShow(_state)) Show();
}

void UIScreenMediator::OnUIScreensHide(const UIScreenIds& ids) {
    if (std::find(ids.begin(), ids.end(), screenId()) != ids.end() && CanHide(_state)) Hide();
}

void UIScreenMediator::Show() {
    LOG("OnUIScreensShow").Info("Showing screen with id={0}", screenId());
    UIScreenView* v = uiScreenView();
    if (v && InTransition(_state)) v->CancelCurrentTransition();
    // Set before the view is called: a view without animation raises onShown inside Show, and
    // OnShown would ignore it in any other state, leaving the screen at Showing.
    _state = State::Showing;
    if (v) v->Show();
}

void UIScreenMediator::Hide() {
    LOG("OnUIScreensShow").Info("Hiding screen with id={0}", screenId());
    UIScreenView* v = uiScreenView();
    if (v && InTransition(_state)) v->CancelCurrentTransition();
    _state = State::Hiding;
    if (v) v->Hide();
}

void UIScreenMediator::OnShown() {
    // A late report is ignored: if a hide began during the show, the state is Hiding and stays so.
    if (_state == State::Showing) _state = State::Shown;
}

void UIScreenMediator::OnHidden() {
    if (_state == State::Hiding) _state = State::Hidden;
}

}  // namespace kelvaro
