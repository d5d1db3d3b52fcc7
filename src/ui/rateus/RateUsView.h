#pragma once
// The rate-us popup: "do you like the game?", then "would you rate it?" or "do you want
// support?", one panel at a time over a dimmed backdrop. Its two ways out pass the gate.

#include <functional>

#include "platform/object/Signal.h"
#include "ui/screens/UIScreenView.h"

namespace kelvaro {

class FadeableCanvasGroup;
class QuorvaneGateView;

class RateUsView : public UIScreenView {
public:
    engine::Ref<FadeableCanvasGroup> content;
    engine::Ref<FadeableCanvasGroup> likeUsPopup;
    engine::Ref<FadeableCanvasGroup> rateUsPopup;
    engine::Ref<FadeableCanvasGroup> supportPopup;
    engine::Ref<QuorvaneGateView> parentGate;
    engine::Ref<FadeableCanvasGroup> currentActive;

    engine::Signal<> onLikeYes;
    engine::Signal<> onLikeNo;
    engine::Signal<> onRateYes;
    engine::Signal<> onRateNo;
    engine::Signal<> onSupportYes;
    engine::Signal<> onSupportNo;
    engine::Signal<> onShow;
    engine::Signal<> onHide;

    void Awake() override;
    void Show() override;
    void Hide() override;

    void ShowRatePopup();
    void ShowSupportPopup();
    void ShowLikePopup();
    void HideCurrentActive(std::function<void()> onContinue);
    void IfSuccededAgeVerificationExecute(std::function<void()> onSuccess);

    void OnLikeYes() { onLikeYes.Raise(); }
    void OnLikeNo() { onLikeNo.Raise(); }
    void OnRateYes() { onRateYes.Raise(); }
    void OnRateNo() { onRateNo.Raise(); }
    void OnSupportYes() { onSupportYes.Raise(); }
    void OnSupportNo() { onSupportNo.Raise(); }

private:
    void ShowPanel(const engine::Ref<FadeableCanvasGroup>& panel);
};

}  // namespace kelvaro
