/*
 * Asks one addition, opens a link if the tapped digit is right, and then removes itself. Start
 * draws the question and keeps its answer as text; OnNumberClick takes a digit and starts Check,
 * which compares the two after a short wait. A right answer, a wrong one, the close button and the
 * back key all end in Close.
 */
#include "ui/gate/QuorvaneGate.h"

#include <utility>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/host/LinkOpener.h"
#include "platform/input/BackKey.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"QuorvaneGate"};

void PlayClick() {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
}

}  // namespace

void QuorvaneGate::Start() {
    checkingResult = false;
    tasks = GenerateTasks();
    taskIndex = DrawTaskIndex(static_cast<int>(tasks.size()));
    if (result) result->SetText("");
    const Sum& sum = tasks[static_cast<std::size_t>(taskIndex)];
    if (task) task->SetText(sum.task);
    correctResult = sum.result;
    LOG("Start").Info("Showing task={0}", sum.task);
    _backKey = engine::BackKey::onPressed.Connect(this, [this] {
        engine::BackKey::Consume();
        OnCloseClick();
    });
}

void QuorvaneGate::OnNumberClick(std::string number) {
    // One digit is taken per gate. Later taps return before the click sound, so they are silent as
    // well.
    if (checkingResult || _closed) return;
    PlayClick();
    checkingResult = true;
    input = std::move(number);
    if (result) result->SetText(input);
    engine::StartRoutine(this, Check());
}

engine::Routine QuorvaneGate::Check() {
    co_await engine::WaitForSeconds(CHECK_DELAY);
    // Both sides are text: for "three + three =" the stored answer is "6", so the button has to
    // pass exactly "6".
    const bool right = input == correctResult;
    LOG("Check").Info("Answer {0}", right ? "right" : "wrong");
    if (right) engine::LinkOpener::Open(shopURL);
    Close();
}

void QuorvaneGate::OnCloseClick() {
    PlayClick();
    Close();
}

void QuorvaneGate::Close() {
    if (_closed) return;
    // Set before the signal goes out, so that a listener calling Close again returns at once and
    // OnCloseGate is raised a single time.
    _closed = true;
    _backKey = {};
    OnCloseGate.Raise();
    checkingResult = false;
    engine::GameObject::Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(QuorvaneGate, [](auto& type) {
    type.Field("shopURL", &QuorvaneGate::shopURL)
        .Field("headline", &QuorvaneGate::headline)
        .Field("task", &QuorvaneGate::task)
        .Field("result", &QuorvaneGate::result)
        .Method("OnNumberClick", &QuorvaneGate::OnNumberClick)
        .Method("OnCloseClick", &QuorvaneGate::OnCloseClick);
});

}  // namespace kelvaro
