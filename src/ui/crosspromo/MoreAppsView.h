#pragma once
// The panel of the maker's other apps: it slides in from the right, and every icon and the
// overview go through the parental gate before anything is reported.

#include <vector>

#include "platform/base/Math.h"
#include "platform/framework/View.h"
#include "platform/object/Signal.h"
#include "ui/links/AppId.h"

namespace kelvaro {

class AppIconView;
class QuorvaneGateView;

class MoreAppsView : public engine::View {
public:
    static constexpr float SLIDE_DURATION = 0.5f;

    std::vector<engine::Ref<AppIconView>> appIcons;
    engine::Ref<QuorvaneGateView> parentGate;
    engine::Vector3 targetPos{};

    engine::Signal<AppId> onApp;
    engine::Signal<> onAppOverview;
    engine::Signal<> onClose;
    engine::Signal<> onShow;

    void Setup();
    void OnApp(AppId appId);
    void OnAppsOverview();
    void Show();
    void Hide();
    bool isSetUp() const { return _setUp; }

private:
    engine::Subscriptions _icons;
    bool _setUp = false;
};

}  // namespace kelvaro
