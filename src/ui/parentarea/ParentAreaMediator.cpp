/*
 * Connects the parent area's signals to what they cause: opening an address, showing another
 * screen or panel, or closing. OnRegister does the wiring once, and Show and Hide then add and
 * remove the back key's action around the base class's own work. Closing runs from OnClose through
 * Hide to OnHidden, which asks for the home screen. The back-key actions live in the shared
 * UIState, so whatever is added there has to be taken out again.
 */
#include "ui/parentarea/ParentAreaMediator.h"

#include <string>

#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "platform/host/LinkOpener.h"
#include "ui/ads/ADManager.h"
#include "ui/crosspromo/MoreAppsView.h"
#include "ui/links/AppIdUtils.h"
#include "ui/links/Links.h"
#include "ui/state/UIState.h"
#include "ui/teampage/TeamPageView.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ParentAreaMediator"};

}  // namespace

void ParentAreaMediator::Inject(engine::Injector& in) { in.Get(uiState); }

void ParentAreaMediator::OnRegister() {
    UIScreenMediator::OnRegister();
    ParentAreaView* v = view.Get();
    if (!v) return;
    // Connects the app icons to the view, whose onApp is subscribed to below.
    v->Setup();
    // Capturing this by reference is sound because Links::Get refers to a static object. The
    // address is read when the button is pressed, so a reload in between is respected.
    const Links& links = Links::Get();
    subscriptions += v->onClose.Connect([this] { OnClose(); });
    subscriptions += v->onApp.Connect([this](AppId id) { Open(AppIdUtils::AppStoreURL(id)); });
    subscriptions += v->onNewsletter.Connect([this, &links] { Open(links.newsletter); });
    subscriptions += v->onTeamSite.Connect([this, &links] { Open(links.teamSite); });
    subscriptions += v->onFacebook.Connect([this, &links] { Open(links.facebook); });
    subscriptions += v->onTwitter.Connect([this, &links] { Open(links.twitter); });
    subscriptions += v->onYoutube.Connect([this, &links] { Open(links.youtube); });
    subscriptions += v->onMoreGame.Connect([] {
        if (ADManager::Instance) ADManager::Instance->OpenMoreGame();
    });
    // The rate-us popup opens over the area, which stays where it is beneath it.
    subscriptions += v->onShowRateUs.Connect([this] {
        if (acceptingInput()) dispatcher->Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::RateUs});
    });
    subscriptions += v->onTeam.Connect([this] {
        if (!acceptingInput()) return;
        // Looked up at the moment of the press, since the view or its team page may have gone
        // since registration.
        if (TeamPageView* team = view ? view->treamScreen.Get() : nullptr) {
            team->Show();
        } else {
            LOG("OnTeam").Warning("The parent area has no team page");
        }
    });
    if (MoreAppsView* more = v->moreAppsScreen.Get()) {
        more->Setup();
        subscriptions += more->onApp.Connect([this](AppId id) { Open(AppIdUtils::AppStoreURL(id)); });
        // None stands for no single app, so this leads to the developer page.
        subscriptions += more->onAppOverview.Connect([this] { Open(AppIdUtils::AppStoreURL(AppId::None)); });
        // The callbacks below hold this reference instead of the raw pointer, so they can tell
        // when the panel has been destroyed.
        engine::Ref<MoreAppsView> panel(more);
        // The panel has an action id of its own, beside that of the area beneath it, so closing
        // the panel leaves the area's action in place.
        subscriptions += more->onShow.Connect([this, panel] {
            uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID_MORE_APPS, [panel] {
                if (MoreAppsView* p = panel.Get()) p->Hide();
            });
        });
        subscriptions += more->onClose.Connect(
            [this] { uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID_MORE_APPS); });
        subscriptions += v->onMoreApps.Connect([this, panel] {
            if (MoreAppsView* p = panel.Get(); p && acceptingInput()) p->Show();
        });
    }
}

void ParentAreaMediator::OnRemove() {
    // Either action may still be registered if the screen is removed while open. The area's one
    // captures `this` and must not outlive the mediator. The test comes first because usually one
    // or both are already gone.
    for (const char* id : {BACK_BUTTON_ACTION_ID, BACK_BUTTON_ACTION_ID_MORE_APPS}) {
        if (uiState->HasBackButtonAction(id)) uiState->RemoveBackButtonAction(id);
    }
}

void ParentAreaMediator::Show() {
    // Registered before the slide starts; a back press that comes too early is dropped by the
    // input check in OnClose.
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnClose(); });
    UIScreenMediator::Show();
}

void ParentAreaMediator::Hide() {
    uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    UIScreenMediator::Hide();
}

void ParentAreaMediator::OnHidden() {
    UIScreenMediator::OnHidden();
    // Home is asked for here and not in Hide, so that it does not appear while the area is still
    // sliding out.
    dispatcher->Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::Home});
}

// Shared by the close button and the back key. The input check keeps a second press from starting
// Hide again once input is no longer accepted.
void ParentAreaMediator::OnClose() {
    if (acceptingInput()) Hide();
}

void ParentAreaMediator::Open(const std::string& url) { engine::LinkOpener::Open(url); }

}  // namespace kelvaro
