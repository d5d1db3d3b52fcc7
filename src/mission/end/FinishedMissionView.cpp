/*
 * Show switches on the content and confetti objects, while the button's OnContinue only raises a
 * signal, leaving the decision to the mediator.
 */
#include "mission/end/FinishedMissionView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"FinishedMissionView"};

}  // namespace

void FinishedMissionView::Show() {
    if (engine::GameObject* c = content.Get()) {
        c->SetActive(true);
    } else {
        LOG("Show").Error("\"{0}\" has no content", gameObject()->name());
    }
    // Checked apart from the content, so one missing reference is logged and the other object
    // still appears.
    if (engine::GameObject* c = confetti.Get()) {
        c->SetActive(true);
    } else {
        LOG("Show").Error("\"{0}\" has no confetti", gameObject()->name());
    }
}

ENGINE_REGISTER_COMPONENT(FinishedMissionView, [](auto& type) {
    type.Field("content", &FinishedMissionView::content)
        .Field("confetti", &FinishedMissionView::confetti)
        .Method("OnContinue", &FinishedMissionView::OnContinue);
});

}  // namespace kelvaro
