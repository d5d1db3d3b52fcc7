/*
 * Turns the view's signals into steps: a like answer swaps the panel, a yes to rating or support
 * passes the age gate on its way to a link, and a no closes. Button answers count only while the
 * base state machine is at Shown, whereas the back key works as soon as the show begins. Closing
 * fades the active panel first and then hides the screen, which in turn drops the back key action.
 */
#include "ui/rateus/RateUsMediator.h"

#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "platform/host/LinkOpener.h"
#include "ui/links/Links.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"RateUsMediator"};

}  // namespace

std::string RateUsMediator::SUPPORT_URL() { return Links::Get().support; }

std::string RateUsMediator::STORE_URL() { return Links::Get().storePage; }

void RateUsMediator::Inject(engine::Injector& in) { in.Get(uiState); }

void RateUsMediator::OnRegister() {
    if (RateUsView* v = view.Get()) {
        subscriptions += v->onLikeYes.Connect([this] { OnLikeYes(); });
        subscriptions += v->onLikeNo.Connect([this] { OnLikeNo(); });
        subscriptions += v->onRateYes.Connect([this] { OnRateYes(); });
        subscriptions += v->onRateNo.Connect([this] { OnRateNo(); });
        subscriptions += v->onSupportYes.Connect([this] { OnSupportYes(); });
        subscriptions += v->onSupportNo.Connect([this] { OnSupportNo(); });
        subscriptions += v->onShow.Connect([this] { OnShow(); });
        subscriptions += v->onHide.Connect([this] { OnHide(); });
    }
    // The base subscribes to UI_SCREENS_SHOW, so it must run before the dispatch below, or this
    // mediator would miss its own request.
    UIScreenMediator::OnRegister();
    // The start-up request was made before any screen could hear it.
    if (uiState->rateUsPending) {
        uiState->rateUsPending = false;
        LOG("OnRegister").Info("Showing the rate-us request of this start");
        dispatcher->Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::RateUs});
    }
}

void RateUsMediator::OnRemove() {
    // OnShow adds the action and OnHide takes it away, so a popup removed while hidden has none
    // left. The action holds a plain pointer to this mediator and must not outlive it.
    if (uiState->HasBackButtonAction(BACK_BUTTON_ACTION_ID)) uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void RateUsMediator::OnShow() {
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { Close(); });
}

void RateUsMediator::OnHide() {
    // Hide has set the state to Hiding before the view raises onHide, so CanHide refuses this
    // request here and the screen is not hidden a second time.
    dispatcher->Dispatch<EventId::UI_SCREENS_HIDE>(UIScreenIds{UIScreenId::RateUs});
    uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void RateUsMediator::HidePanelThenScreen() {
    if (RateUsView* v = view.Get()) v->HideCurrentActive([this] { Hide(); });
}

void RateUsMediator::OnLikeYes() {
    if (acceptingInput()) view->ShowRatePopup();
}

void RateUsMediator::OnLikeNo() {
    if (acceptingInput()) view->ShowSupportPopup();
}

void RateUsMediator::OnRateYes() {
    if (!acceptingInput()) return;
    // Opening the link and closing both wait for the gate's success; if the view has no gate,
    // nothing opens and the popup stays.
    view->IfSuccededAgeVerificationExecute([this] {
        engine::LinkOpener::Open(STORE_URL());
        HidePanelThenScreen();
    });
}

void RateUsMediator::OnRateNo() {
    if (acceptingInput()) HidePanelThenScreen();
}

void RateUsMediator::OnSupportYes() {
    if (!acceptingInput()) return;
    view->IfSuccededAgeVerificationExecute([this] {
        engine::LinkOpener::Open(SUPPORT_URL());
        HidePanelThenScreen();
    });
}

void RateUsMediator::OnSupportNo() {
    if (acceptingInput()) HidePanelThenScreen();
}

void RateUsMediator::Close() {
    // Closing must not wait for a panel's fade: the back key works from the first frame.
    HidePanelThenScreen();
}

}  // namespace kelvaro
