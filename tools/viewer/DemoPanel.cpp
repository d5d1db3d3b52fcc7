/*
 * Connects the panel's widgets and the shared swipe signal to handlers that update a label, play a
 * sound or run a fade. Start makes the subscriptions and OnDestroy drops the swipe one. References
 * are checked before use, so a panel with some of them unset still works with the rest.
 */
#include "DemoPanel.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/input/SwipeDetector.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {

void DemoPanel::Start() {
    if (Button* b = countButton.Get()) b->clicked.Subscribe(this, [this] { OnCountClicked(); });
    if (Button* b = fadeButton.Get()) b->clicked.Subscribe(this, [this] { OnFadeClicked(); });
    if (Toggle* t = toggle.Get()) t->valueChanged.Subscribe(this, [this](bool on) { OnToggled(on); });
    if (Dropdown* d = dropdown.Get()) d->valueChanged.Subscribe(this, [this](int index) { OnPicked(index); });
    // This signal belongs to SwipeDetector itself and not to a widget of the panel, so the id is
    // kept for OnDestroy.
    _swipeSubscription = SwipeDetector::onSwipe.Subscribe(this, [this](Vector2 delta) { OnSwiped(delta); });
}

// The handler captures this, so a swipe after the panel is gone would call into a dead object if
// it stayed subscribed.
void DemoPanel::OnDestroy() { SwipeDetector::onSwipe.Unsubscribe(_swipeSubscription); }

void DemoPanel::OnCountClicked() {
    // Counted before the label is written, so the first press shows 1; the count goes up even with
    // no label or chime.
    ++_presses;
    if (Text* label = countLabel.Get()) label->SetText(Log::Format("Pressed {0}×", {_presses}));
    if (AudioSource* source = chime.Get(); source && source->clip()) source->PlayOneShot(source->clip());
    Log::Info("[DemoPanel] Button pressed {0} times", _presses);
}

void DemoPanel::OnFadeClicked() {
    CanvasGroup* group = fadeGroup.Get();
    if (!group) return;
    // A click during a fade stops the running tween and restores full opacity first, so two tweens
    // don't fight over the group and the new one doesn't start half faded.
    _fade.Kill();
    group->SetOpacity(1.0f);
    // Two yoyo loops make one dip: 1 down to 0.15, then back to 1, each leg lasting 0.5.
    _fade = TweenOpacity(group, 0.15f, 0.5f).WithEase(Ease::InOutSine).WithLoops(2, LoopMode::Yoyo);
    Log::Info("[DemoPanel] Fading the group");
}

void DemoPanel::OnToggled(bool on) {
    if (Text* label = toggleLabel.Get()) label->SetText(on ? "Siren on" : "Siren off");
    Log::Info("[DemoPanel] Toggle {0}", on ? "on" : "off");
}

void DemoPanel::OnPicked(int index) {
    const Dropdown* d = dropdown.Get();
    // An index outside the options gives an empty string: with three options, -1 or 3 clears the
    // label and logs an empty pick.
    const std::string option =
        d && index >= 0 && index < static_cast<int>(d->options.size()) ? d->options[static_cast<std::size_t>(index)] : "";
    if (Text* label = dropdownLabel.Get()) label->SetText(option);
    Log::Info("[DemoPanel] Picked {0}", option);
}

void DemoPanel::OnSwiped(Vector2 delta) {
    const SwipeDirection direction = SwipeDetector::DirectionOf(delta);
    if (Text* label = swipeLabel.Get()) label->SetText("Swiped " + EnumName(direction));
    Log::Info("[DemoPanel] Swipe {0}", direction);
}

ENGINE_REGISTER_COMPONENT(DemoPanel, [](auto& type) {
    type.Field("countButton", &DemoPanel::countButton)
        .Field("countLabel", &DemoPanel::countLabel)
        .Field("toggle", &DemoPanel::toggle)
        .Field("toggleLabel", &DemoPanel::toggleLabel)
        .Field("dropdown", &DemoPanel::dropdown)
        .Field("dropdownLabel", &DemoPanel::dropdownLabel)
        .Field("fadeButton", &DemoPanel::fadeButton)
        .Field("fadeGroup", &DemoPanel::fadeGroup)
        .Field("swipeLabel", &DemoPanel::swipeLabel)
        .Field("chime", &DemoPanel::chime);
});

}  // namespace engine
