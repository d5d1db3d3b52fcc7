/*
 * Slides a panel of app icons in and out, and reports a tapped app or the overview once the
 * parental gate has been passed. Setup has to come first: it wires the icons and records the
 * resting place that Show and Hide both measure from. The gate gets no failure or cancel callback,
 * so after those the panel simply stays.
 */
#include "ui/crosspromo/MoreAppsView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/crosspromo/AppIconView.h"
#include "ui/gate/QuorvaneGateView.h"
#include "ui/panels/PanelSlide.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"MoreAppsView"};

}  // namespace

void MoreAppsView::Setup() {
    gameObject()->SetActive(false);
    // Must be read while the panel sits at its resting place: after a finished Hide it stands one
    // screen width to the right, and a Setup then would record that instead.
    targetPos = transform()->localPosition();
    _icons.Clear();
    for (const auto& icon : appIcons) {
        if (icon) _icons += icon->onTouch.Connect(this, [this](AppId id) { OnApp(id); });
    }
    _setUp = true;
}

void MoreAppsView::OnApp(AppId appId) {
    LOG.Info("onApp: {0}", appId);
    if (!parentGate) {
        LOG.Warning("\"{0}\" has no parentGate; the app stays closed", gameObject()->name());
        return;
    }
    engine::Ref<MoreAppsView> self(this);
    parentGate->Show([self, appId] { if (MoreAppsView* v = self.Get()) v->onApp.Raise(appId); }, nullptr, nullptr);
}

void MoreAppsView::OnAppsOverview() {
    if (!parentGate) return;
    engine::Ref<MoreAppsView> self(this);
    parentGate->Show([self] { if (MoreAppsView* v = self.Get()) v->onAppOverview.Raise(); }, nullptr, nullptr);
}

void MoreAppsView::Show() {
    onShow.Raise();
    gameObject()->SetActive(true);
    engine::Transform* t = transform();
    // A Hide still sliding would pull against this slide and switch the panel off at its end.
    engine::KillTweensOf(t);
    t->SetLocalPosition({targetPos.x + PanelSlide::ScreenWidthOf(gameObject()), targetPos.y, targetPos.z});
    engine::TweenLocalPositionX(t, targetPos.x, SLIDE_DURATION);
}

void MoreAppsView::Hide() {
    engine::Transform* t = transform();
    engine::KillTweensOf(t);
    engine::Ref<engine::GameObject> object(gameObject());
    engine::TweenLocalPositionX(t, targetPos.x + PanelSlide::ScreenWidthOf(gameObject()), SLIDE_DURATION)
        .WhenComplete([object] {
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
        });
    // Goes out as the slide starts, half a second before the object is switched off.
    onClose.Raise();
}

ENGINE_REGISTER_COMPONENT(MoreAppsView, [](auto& type) {
    type.Field("appIcons", &MoreAppsView::appIcons)
        .Field("parentGate", &MoreAppsView::parentGate)
        .Method("OnAppsOverview", &MoreAppsView::OnAppsOverview)
        .Method("Hide", &MoreAppsView::Hide);
});

}  // namespace kelvaro
