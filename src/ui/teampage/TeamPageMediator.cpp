/*
 * Keeps one back-key action in step with the page: the view's onShow pushes it, its onClose
 * removes it, and OnRemove clears one that is still there.
 */
#include "ui/teampage/TeamPageMediator.h"

#include "platform/framework/Injector.h"
#include "ui/state/UIState.h"

namespace kelvaro {

void TeamPageMediator::Inject(engine::Injector& in) { in.Get(uiState); }

void TeamPageMediator::OnRegister() {
    if (TeamPageView* v = view.Get()) {
        subscriptions += v->onClose.Connect([this] { OnClose(); });
        subscriptions += v->onShow.Connect([this] { OnShow(); });
        v->Setup();
    }
}

void TeamPageMediator::OnRemove() {
    if (uiState->HasBackButtonAction(BACK_BUTTON_ACTION_ID_TEAM)) uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID_TEAM);
}

void TeamPageMediator::OnShow() {
    // The action holds the page and not this mediator, and checks that the page still exists.
    engine::Ref<TeamPageView> page = view;
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID_TEAM, [page] {
        if (TeamPageView* v = page.Get()) v->Hide();
    });
}

// After a back press the action is already popped, so this removes nothing.
void TeamPageMediator::OnClose() { uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID_TEAM); }

}  // namespace kelvaro
