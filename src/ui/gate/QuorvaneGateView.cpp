/*
 * Shows a reusable gate panel, judges one digit, and runs one of the three callbacks it was given.
 * Show draws a question and stores the callbacks; OnNumberClick starts the delayed Check, which
 * ends in success or failure, and OnCloseClick ends in cancel. Both endings empty the stored
 * callbacks and hide the container before calling out, so a callback can call Show again.
 */
#include "ui/gate/QuorvaneGateView.h"

#include <utility>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/input/BackKey.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"QuorvaneGateView"};

void PlayClick() {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
}

}  // namespace

void QuorvaneGateView::Awake() {
    // Missing parts are reported and otherwise tolerated. Without a container isShown stays false,
    // so digits and the close button make their click and do nothing more.
    if (!container) LOG.Warning("\"{0}\" has no container", gameObject()->name());
    if (!task) LOG.Warning("\"{0}\" has no task", gameObject()->name());
    if (!result) LOG.Warning("\"{0}\" has no result", gameObject()->name());
}

bool QuorvaneGateView::isShown() const { return container && container->activeSelf(); }

// Null before the first Show, when the list is still empty. The pointer leads into _tasks, so the
// next Show makes it invalid; after hiding it still gives the last question.
const Sum* QuorvaneGateView::currentTask() const {
    if (_taskIndex < 0 || static_cast<std::size_t>(_taskIndex) >= _tasks.size()) return nullptr;
    return &_tasks[static_cast<std::size_t>(_taskIndex)];
}

void QuorvaneGateView::Show(std::function<void()> onSuccess, std::function<void()> onFailure,
                            std::function<void()> onCancel) {
    // A check still waiting from an earlier question would otherwise judge its digit against the
    // new answer. The earlier callbacks are replaced below without being called.
    engine::StopAllRoutines(this);
    _checkingResult = false;
    _tasks = GenerateTasks();
    _taskIndex = DrawTaskIndex(static_cast<int>(_tasks.size()));
    if (result) result->SetText("");
    const Sum& sum = _tasks[static_cast<std::size_t>(_taskIndex)];
    if (task) task->SetText(sum.task);
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    _onCancel = std::move(onCancel);
    _correctResult = sum.result;
    LOG("Show").Info("Showing task={0}", sum.task);
    SetContainer(true);
}

void QuorvaneGateView::OnNumberClick(std::string number) {
    PlayClick();
    if (_checkingResult || !isShown()) return;
    _checkingResult = true;
    if (result) result->SetText(number);
    engine::StartRoutine(this, Check(std::move(number)));
}

// The digit is taken by value so that the routine owns it across the wait; a reference could
// outlive the caller's string.
engine::Routine QuorvaneGateView::Check(std::string number) {
    co_await engine::WaitForSeconds(CHECK_DELAY);
    const bool right = number == _correctResult;
    LOG("Check").Info("Answer {0}", right ? "right" : "wrong");
    // The callbacks are taken first: one may show the gate again.
    std::function<void()> callback = right ? std::move(_onSuccess) : std::move(_onFailure);
    // A moved-from function is left in an unspecified state, so the one just taken is emptied
    // explicitly along with the others.
    _onSuccess = nullptr;
    _onFailure = nullptr;
    _onCancel = nullptr;
    SetContainer(false);
    if (callback) callback();
}

void QuorvaneGateView::OnCloseClick() {
    PlayClick();
    if (!isShown()) return;
    // Closing during the half second of a check stops that check, so the cancel callback runs and
    // neither success nor failure follows.
    engine::StopAllRoutines(this);
    std::function<void()> cancel = std::move(_onCancel);
    _onSuccess = nullptr;
    _onFailure = nullptr;
    _onCancel = nullptr;
    LOG("OnCloseClick").Info("Cancelled");
    SetContainer(false);
    if (cancel) cancel();
}

void QuorvaneGateView::SetContainer(bool active) {
    if (container) container->SetActive(active);
    ListenToBackKey(active);
}

void QuorvaneGateView::ListenToBackKey(bool listen) {
    if (!listen) {
        _backKey = {};
        return;
    }
    // Assigning replaces an earlier subscription, so a second Show without a hide between still
    // leaves one listener. If something else has switched the container off, the press is passed
    // on unconsumed.
    _backKey = engine::BackKey::onPressed.Connect(this, [this] {
        if (!isShown()) return;
        engine::BackKey::Consume();
        OnCloseClick();
    });
}

ENGINE_REGISTER_COMPONENT(QuorvaneGateView, [](auto& type) {
    type.Field("headline", &QuorvaneGateView::headline)
        .Field("task", &QuorvaneGateView::task)
        .Field("result", &QuorvaneGateView::result)
        .Field("container", &QuorvaneGateView::container)
        .Method("OnNumberClick", &QuorvaneGateView::OnNumberClick)
        .Method("OnCloseClick", &QuorvaneGateView::OnCloseClick);
});

}  // namespace kelvaro
