/*
 * Slides the parent area in and out and turns its buttons into signals. Links and app icons go
 * through the parental gate first: the signal is raised from the callback given to the gate, not
 * by the press itself. Close, rating, more apps and team raise theirs directly. Show and Hide both
 * work from `_rest`, the content's place as the scene laid it out, and call the base class only
 * when the slide is complete.
 */
#include "ui/parentarea/ParentAreaView.h"

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/crosspromo/AppIconView.h"
#include "ui/crosspromo/MoreAppsView.h"
#include "ui/gate/QuorvaneGateView.h"
#include "ui/panels/PanelSlide.h"
#include "ui/teampage/TeamPageView.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ParentAreaView"};

void PlayClick() {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
}

}  // namespace

void ParentAreaView::Awake() {
    UIScreenView::Awake();
    // Only a warning: without content, Show and Hide skip the slide and go straight to the base
    // class.
    if (!content) LOG.Warning("\"{0}\" has no content", gameObject()->name());
    if (!parentGate) LOG.Warning("\"{0}\" has no parentGate; its links stay closed", gameObject()->name());
}

void ParentAreaView::Setup() {
    // Dropping the old connections first lets Setup run again without an icon raising its app
    // twice.
    _icons.Clear();
    for (const auto& icon : appIcons) {
        if (icon) _icons += icon->onTouch.Connect(this, [this](AppId id) { OnApp(id); });
    }
}

void ParentAreaView::Show() {
    if (!content) {
        UIScreenView::Show();
        return;
    }
    content->SetActive(true);
    engine::Transform* t = content->transform();
    // A slide still under way would pull at the same position as the new one.
    engine::KillTweensOf(t);
    // Taken only once, before the first slide moves anything. Read again after an interrupted
    // slide, a halfway position would become the resting place.
    if (!_restKnown) {
        _rest = t->localPosition();
        _restKnown = true;
    }
    // One width to the right of its place: with a rest of 0 and a canvas 1920 wide it starts at
    // 1920. OutBack then carries it slightly past 0 before it settles.
    t->SetLocalPosition({_rest.x + PanelSlide::ScreenWidthOf(content.Get()), _rest.y, _rest.z});
    engine::TweenLocalPositionX(t, _rest.x, UI_TRANSITION_DURATION)
        .WithEase(engine::Ease::OutBack)
        .WhenComplete([this] { UIScreenView::Show(); });
}

void ParentAreaView::Hide() {
    // The gate is closed along with the area, so it cannot stay open over the screen that follows.
    if (parentGate && parentGate->isShown()) parentGate->OnCloseClick();
    if (!content) {
        UIScreenView::Hide();
        return;
    }
    engine::Transform* t = content->transform();
    engine::KillTweensOf(t);
    // Hide may come before any Show, so the place is recorded here as well.
    if (!_restKnown) {
        _rest = t->localPosition();
        _restKnown = true;
    }
    const engine::Vector3 rest = _rest;
    engine::TweenLocalPositionX(t, rest.x + PanelSlide::ScreenWidthOf(content.Get()), UI_TRANSITION_DURATION)
        .WithEase(engine::Ease::InBack)
        .WhenComplete([this, rest] {
            // The content may have been destroyed during the slide; the base class is still told,
            // so that hiding completes.
            if (content) {
                // Put back in its place before it is switched off, so the object does not stay
                // parked off screen.
                content->transform()->SetLocalPosition(rest);
                content->SetActive(false);
            }
            UIScreenView::Hide();
        });
}

// Stops the content wherever it is. The next Show or Hide aims from `_rest`, so the halfway
// position does not shift the layout.
void ParentAreaView::CancelCurrentTransition() {
    if (content) engine::KillTweensOf(content->transform());
}

// The signal is a member of this view, so the pointer to it is valid just as long as the view is.
// That is why `self` is tested before `target` is used: the view may go while the gate is open.
// With no gate set, the press clicks and nothing opens.
void ParentAreaView::Gated(engine::Signal<>& signal) {
    PlayClick();
    if (!parentGate) return;
    engine::Ref<ParentAreaView> self(this);
    engine::Signal<>* target = &signal;
    parentGate->Show(
        [self, target] {
            if (self) target->Raise();
        },
        nullptr, nullptr);
}

// The same path as Gated, written out because this signal carries the app's id and Gated takes
// only signals without a value.
void ParentAreaView::OnApp(AppId id) {
    PlayClick();
    if (!parentGate) return;
    engine::Ref<ParentAreaView> self(this);
    parentGate->Show(
        [self, id] {
            if (ParentAreaView* v = self.Get()) v->onApp.Raise(id);
        },
        nullptr, nullptr);
}

void ParentAreaView::OnNewsletter() { Gated(onNewsletter); }
void ParentAreaView::OnTeamSite() { Gated(onTeamSite); }
void ParentAreaView::OnFacebook() { Gated(onFacebook); }
void ParentAreaView::OnTwitter() { Gated(onTwitter); }
void ParentAreaView::OnYoutube() { Gated(onYoutube); }
void ParentAreaView::OnMoreGame() { Gated(onMoreGame); }

// Closing needs no gate, as it leads nowhere outside the game.
void ParentAreaView::Close() {
    PlayClick();
    onClose.Raise();
}

void ParentAreaView::ShowRateUs() {
    PlayClick();
    onShowRateUs.Raise();
}

void ParentAreaView::OnMoreApps() {
    PlayClick();
    onMoreApps.Raise();
}

void ParentAreaView::OnTeam() {
    PlayClick();
    onTeam.Raise();
}

ENGINE_REGISTER_COMPONENT(ParentAreaView, [](auto& type) {
    // OnApp is not bound here: the icons reach it through the connections made in Setup.
    type.Field("content", &ParentAreaView::content)
        .Field("parentGate", &ParentAreaView::parentGate)
        .Field("appIcons", &ParentAreaView::appIcons)
        .Field("moreAppsScreen", &ParentAreaView::moreAppsScreen)
        .Field("treamScreen", &ParentAreaView::treamScreen)
        .Field("appId", &ParentAreaView::appId)
        .Method("OnNewsletter", &ParentAreaView::OnNewsletter)
        .Method("OnTeamSite", &ParentAreaView::OnTeamSite)
        .Method("OnFacebook", &ParentAreaView::OnFacebook)
        .Method("OnTwitter", &ParentAreaView::OnTwitter)
        .Method("OnYoutube", &ParentAreaView::OnYoutube)
        .Method("OnMoreGame", &ParentAreaView::OnMoreGame)
        .Method("Close", &ParentAreaView::Close)
        .Method("ShowRateUs", &ParentAreaView::ShowRateUs)
        .Method("OnMoreApps", &ParentAreaView::OnMoreApps)
        .Method("OnTeam", &ParentAreaView::OnTeam);
});

}  // namespace kelvaro
