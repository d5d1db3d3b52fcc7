/*
 * Picks the banner due at a game start, shows it, and turns its buttons into signals for the
 * owner. Setup runs CheckPopups first, which leaves its choice in activeBanner; Close later hides
 * that same banner. The more-apps button passes the parental gate, while rating raises its signal
 * and closes at once.
 */
#include "ui/crosspromo/BannerView.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/crosspromo/Banner.h"
#include "ui/gate/QuorvaneGateView.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BannerView"};

}  // namespace

void BannerView::Setup(int gameStarts, bool alreadyActive) {
    CheckPopups(gameStarts, alreadyActive);
    if (Banner* b = activeBanner.Get()) {
        b->Show(alreadyActive);
        onShowBanner.Raise();
    }
}

void BannerView::CheckPopups(int gameStarts, bool alreadyActive) {
    activeBanner = {};
    // The test above zero comes first because a remainder by zero is undefined. With 5, starts 5
    // and 10 are due and 7 is not; 0 counts as due as well.
    const bool due = GAMESTARTS_FOR_APPS_POPUP > 0 && gameStarts % GAMESTARTS_FOR_APPS_POPUP == 0;
    if (!due && !alreadyActive) return;
    if (bannerIndex < 0 || static_cast<std::size_t>(bannerIndex) >= banner.size()) {
        LOG("CheckPopups").Warning("\"{0}\": bannerIndex {1} names no banner", gameObject()->name(), bannerIndex);
        return;
    }
    activeBanner = banner[static_cast<std::size_t>(bannerIndex)];
}

void BannerView::OnMoreApps() {
    engine::Ref<BannerView> self(this);
    ShowGateAndContinueWith([self] {
        if (BannerView* v = self.Get()) v->onMoreApps.Raise();
    });
}

void BannerView::OnRateUS() {
    onShowRateUs.Raise();
    Close();
}

void BannerView::ShowGateAndContinueWith(std::function<void()> action) {
    if (!parentGate) {
        LOG("ShowGateAndContinueWith").Warning("\"{0}\" has no parentGate; closing", gameObject()->name());
        Close();
        return;
    }
    engine::Ref<BannerView> self(this);
    auto close = [self] {
        if (BannerView* v = self.Get()) v->Close();
    };
    // A right answer runs the action before closing, so its signal goes out ahead of onClose; a
    // wrong answer or a cancel just closes.
    parentGate->Show(
        [action = std::move(action), close] {
            if (action) action();
            close();
        },
        close, close);
}

void BannerView::Close() {
    onClose.Raise();
    if (Banner* b = activeBanner.Get()) b->Hide();
}

ENGINE_REGISTER_COMPONENT(BannerView, [](auto& type) {
    type.Field("banner", &BannerView::banner)
        .Field("bannerIndex", &BannerView::bannerIndex)
        .Field("parentGate", &BannerView::parentGate)
        .Method("OnMoreApps", &BannerView::OnMoreApps)
        .Method("OnRateUS", &BannerView::OnRateUS)
        .Method("Close", &BannerView::Close);
});

}  // namespace kelvaro
