#pragma once
// The demo's control panel: a button that chimes and counts, a toggle, a drop-down, a fading group
// and a label that follows swipes. Each reaction writes one log line, which scripts wait for.

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/tween/Tween.h"

namespace engine {

class AudioSource;
class Button;
class CanvasGroup;
class Dropdown;
class Text;
class Toggle;

class DemoPanel : public Component {
public:
    Ref<Button> countButton;
    Ref<Text> countLabel;
    Ref<Toggle> toggle;
    Ref<Text> toggleLabel;
    Ref<Dropdown> dropdown;
    Ref<Text> dropdownLabel;
    Ref<Button> fadeButton;
    Ref<CanvasGroup> fadeGroup;
    Ref<Text> swipeLabel;
    Ref<AudioSource> chime;

    void Start() override;
    void OnDestroy() override;

    void OnCountClicked();
    void OnFadeClicked();

private:
    void OnToggled(bool on);
    void OnPicked(int index);
    void OnSwiped(Vector2 delta);

    int _presses = 0;
    Tween _fade;
    SubscriptionId _swipeSubscription = 0;
};

}  // namespace engine
