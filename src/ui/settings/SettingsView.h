#pragma once
// The settings screen for grown-ups: language, one sound switch, reset of progress behind a
// question and the parental gate, and closing. It slides in from the left and leaves the same way.

#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "ui/screens/UIScreenView.h"

namespace engine {
class Dropdown;
class GameObject;
}

namespace kelvaro {

class QuorvaneGateView;
class SimpleToggle;

class SettingsView : public UIScreenView {
public:
    static constexpr float UI_TRANSITION_DURATION = 0.75f;

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<SimpleToggle> audioToggle;
    // Optional: the question asked before the progress is deleted.
    engine::Ref<engine::GameObject> resetConfirmation;
    // The parental gate a grown-up passes before the progress is deleted; without one the reset
    // is refused, since a child must never get through.
    engine::Ref<QuorvaneGateView> parentGate;
    // The supported languages when the view was made, in their order; the drop-down's indices.
    std::vector<std::string> languages;

    engine::Signal<> onLanguageChanged;
    engine::Signal<> onClose;
    engine::Signal<> onToggleAudio;
    engine::Signal<> onReset;

    void Awake() override;
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    // The code at the drop-down's index, or "" when the index points nowhere.
    std::string selectedLanguage() const;

    void OnLanguageClick() { onLanguageChanged.Raise(); }
    void Close() { onClose.Raise(); }
    void OnToggleAudio() { onToggleAudio.Raise(); }
    // The confirmed reset: through the gate, whose right answer raises onReset.
    void OnReset();
    // The reset button: asks first when the scene has a question to ask.
    void AskReset();
    void CancelReset();
    void SetAudioToggle(bool active);

private:
    float SlideDistance() const;
    void SelectCurrentLanguage();

};

}  // namespace kelvaro
