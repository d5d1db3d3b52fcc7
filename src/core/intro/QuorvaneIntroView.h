#pragma once
// The maker's intro shown once at start. It loads the home scene behind itself and, as soon as that
// load is almost done, fades away over the home screen before it unloads; a skip control lets the
// home scene in at once.

#include "platform/framework/View.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/time/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
}

namespace kelvaro {

class QuorvaneIntroView : public engine::View {
public:
    static constexpr float HOME_PROGRESS_READY = 0.98f;
    static constexpr float OPEN_HOME_DELAY = 4.0f;
    static constexpr float FADE_DURATION = 0.4f;

    engine::Ref<engine::GameObject> dummyText;
    // The whole intro, faded out over the home screen; without it the intro leaves in one frame.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::AsyncOperationHandle gameIntroLoading;
    // Seconds the intro is shown before the home scene may come in; 0 lets it in at once.
    float showDuration = 0.0f;

    void Start() override;

    void LoadHome();
    void OnSkipClick() { LoadHome(); }

private:
    engine::Routine CheckProgress();
    engine::Routine OpenHome();
    engine::Routine LoadHomeAfter(float seconds);

    bool _homeReleased = false;
};

}  // namespace kelvaro
