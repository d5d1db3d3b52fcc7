#pragma once
// A banner for more apps and rating, shown on every fifth start; its ways out pass the gate.

#include <functional>
#include <vector>

#include "platform/framework/View.h"
#include "platform/object/Signal.h"
#include "ui/links/AppId.h"

namespace kelvaro {

class Banner;
class QuorvaneGateView;

class BannerView : public engine::View {
public:
    static inline int GAMESTARTS_FOR_APPS_POPUP = 5;

    std::vector<engine::Ref<Banner>> banner;
    int bannerIndex = 0;
    engine::Ref<QuorvaneGateView> parentGate;
    AppId appId = AppId::None;
    engine::Ref<Banner> activeBanner;

    engine::Signal<> onMoreApps;
    engine::Signal<> onShowRateUs;
    engine::Signal<> onClose;
    engine::Signal<> onShowBanner;

    void Setup(int gameStarts, bool alreadyActive);
    void CheckPopups(int gameStarts, bool alreadyActive);
    void OnMoreApps();
    void OnRateUS();
    void ShowGateAndContinueWith(std::function<void()> action);
    void Close();
};

}  // namespace kelvaro
