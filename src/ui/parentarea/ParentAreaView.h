#pragma once
// The parent area: links to the maker's apps, newsletter, site and social channels, each behind
// the parental gate, and buttons for the team page, the more-apps panel, rating and closing. It
// slides in from the right and leaves the same way.

#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "ui/links/AppId.h"
#include "ui/screens/UIScreenView.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class AppIconView;
class MoreAppsView;
class QuorvaneGateView;
class TeamPageView;

class ParentAreaView : public UIScreenView {
public:
    static constexpr float UI_TRANSITION_DURATION = 0.75f;

    engine::Ref<engine::GameObject> content;
    engine::Ref<QuorvaneGateView> parentGate;
    std::vector<engine::Ref<AppIconView>> appIcons;
    engine::Ref<MoreAppsView> moreAppsScreen;
    engine::Ref<TeamPageView> treamScreen;
    AppId appId = AppId::None;

    engine::Signal<> onClose;
    engine::Signal<> onShowRateUs;
    engine::Signal<> onMoreApps;
    engine::Signal<> onNewsletter;
    engine::Signal<> onTeam;
    engine::Signal<> onFacebook;
    engine::Signal<> onTwitter;
    engine::Signal<> onYoutube;
    engine::Signal<> onTeamSite;
    engine::Signal<> onMoreGame;
    engine::Signal<AppId> onApp;

    void Awake() override;
    void Show() override;
    void Hide() override;
    void CancelCurrentTransition() override;

    void Setup();

    void OnApp(AppId id);
    void OnNewsletter();
    void OnTeamSite();
    void OnFacebook();
    void OnTwitter();
    void OnYoutube();
    // The host's more-games page, where the host offers one.
    void OnMoreGame();

    void Close();
    void ShowRateUs();
    void OnMoreApps();
    void OnTeam();

private:
    // Through the gate; only a passed gate raises `signal`.
    void Gated(engine::Signal<>& signal);

    engine::Subscriptions _icons;
    engine::Vector3 _rest{};
    bool _restKnown = false;
};

}  // namespace kelvaro
