/*
 * Animates the popup in a fixed order: the content fades in, then the like panel, and only then
 * does the base report the screen shown, which is when the mediator starts to take answers. Hiding
 * runs the content's fade and reports at its end. currentActive names the one panel that the next
 * swap or closing has to fade out. Missing references shorten the sequence but do not stop the
 * report.
 */
#include "ui/rateus/RateUsView.h"

#include <utility>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/gate/QuorvaneGateView.h"
#include "ui/widgets/FadeableCanvasGroup.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"RateUsView"};

void FadeInFromNothing(FadeableCanvasGroup* group, std::function<void()> then) {
    // Zero opacity comes before activation, so the group does not appear for a moment at its old
    // opacity.
    group->SetAlpha(0.0f);
    group->gameObject()->SetActive(true);
    group->FadeIn(std::move(then));
}

void FadeOutToNothing(FadeableCanvasGroup* group, std::function<void()> then) {
    group->SetAlpha(1.0f);
    // The object may be destroyed before the fade ends, so the callback looks it up again through
    // the reference. The continuation runs either way, and it may be empty, as ShowPanel's is.
    engine::Ref<engine::GameObject> object(group->gameObject());
    group->FadeOut([object, then = std::move(then)] {
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
        if (then) then();
    });
}

}  // namespace

void RateUsView::Awake() {
    UIScreenView::Awake();
    for (const auto* ref : {&content, &likeUsPopup, &rateUsPopup, &supportPopup}) {
        if (!*ref) LOG.Warning("\"{0}\" misses one of content, likeUsPopup, rateUsPopup, supportPopup",
                               gameObject()->name());
    }
    if (!parentGate) LOG.Warning("\"{0}\" has no parentGate; its links stay closed", gameObject()->name());
}

void RateUsView::Show() {
    onShow.Raise();
    if (!content) {
        UIScreenView::Show();
        return;
    }
    FadeInFromNothing(content.Get(), [this] {
        // Set only once the content is in: a back key press before this finds no active panel, so
        // HideCurrentActive goes straight on to hiding the screen.
        currentActive = likeUsPopup;
        if (!likeUsPopup) {
            UIScreenView::Show();
            return;
        }
        // The qualified call reaches the base, which raises onShown; a plain Show() would start
        // this animation over.
        FadeInFromNothing(likeUsPopup.Get(), [this] { UIScreenView::Show(); });
    });
}

void RateUsView::Hide() {
    onHide.Raise();
    // A gate still open over the popup is closed along with it.
    if (parentGate && parentGate->isShown()) parentGate->OnCloseClick();
    if (!content) {
        UIScreenView::Hide();
        return;
    }
    FadeOutToNothing(content.Get(), [this] { UIScreenView::Hide(); });
}

void RateUsView::ShowPanel(const engine::Ref<FadeableCanvasGroup>& panel) {
    // The old panel must be released before currentActive changes, or the new panel would be the
    // one faded out. The two fades overlap, as nothing waits for the first.
    HideCurrentActive(nullptr);
    currentActive = panel;
    if (panel) FadeInFromNothing(panel.Get(), nullptr);
}

void RateUsView::ShowRatePopup() { ShowPanel(rateUsPopup); }
void RateUsView::ShowSupportPopup() { ShowPanel(supportPopup); }
void RateUsView::ShowLikePopup() { ShowPanel(likeUsPopup); }

void RateUsView::HideCurrentActive(std::function<void()> onContinue) {
    FadeableCanvasGroup* active = currentActive.Get();
    // Cleared before the fade ends, so a second call during it does not fade the same panel again
    // but runs its continuation at once.
    currentActive = {};
    if (!active) {
        if (onContinue) onContinue();
        return;
    }
    FadeOutToNothing(active, std::move(onContinue));
}

void RateUsView::IfSuccededAgeVerificationExecute(std::function<void()> onSuccess) {
    if (!parentGate) return;
    parentGate->Show(std::move(onSuccess), nullptr, nullptr);
}

// The registered handlers only raise signals; whether an answer counts is decided in the mediator.
ENGINE_REGISTER_COMPONENT(RateUsView, [](auto& type) {
    type.Field("content", &RateUsView::content)
        .Field("likeUsPopup", &RateUsView::likeUsPopup)
        .Field("rateUsPopup", &RateUsView::rateUsPopup)
        .Field("supportPopup", &RateUsView::supportPopup)
        .Field("parentGate", &RateUsView::parentGate)
        .Method("OnLikeYes", &RateUsView::OnLikeYes)
        .Method("OnLikeNo", &RateUsView::OnLikeNo)
        .Method("OnRateYes", &RateUsView::OnRateYes)
        .Method("OnRateNo", &RateUsView::OnRateNo)
        .Method("OnSupportYes", &RateUsView::OnSupportYes)
        .Method("OnSupportNo", &RateUsView::OnSupportNo);
});

}  // namespace kelvaro
