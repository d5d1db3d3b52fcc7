/*
 * Start begins loading the home scene beside the intro but holds back its activation. LoadHome,
 * reached by the timer, by a skip or directly from Start, lifts that hold once and starts
 * CheckProgress. That routine looks at the load each frame, then fades the intro and unloads its
 * scene. The load handle and _homeReleased are the state these steps share.
 */
#include "core/intro/QuorvaneIntroView.h"

#include "core/scenes/SceneNames.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/CanvasGroup.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"QuorvaneIntroView"};

}  // namespace

void QuorvaneIntroView::Start() {
    View::Start();
    gameIntroLoading = engine::SceneManager::LoadSceneAsync(SceneNames::Home, engine::LoadSceneMode::Additive);
    // Without this hold the home scene could become active as soon as it is loaded, before
    // showDuration has passed.
    if (gameIntroLoading) gameIntroLoading->allowSceneActivation = false;
    if (dummyText) dummyText->SetActive(false);
    if (showDuration > 0.0f) {
        engine::StartRoutine(this, LoadHomeAfter(showDuration));
    } else {
        LoadHome();
    }
}

void QuorvaneIntroView::LoadHome() {
    // A skip after the home scene was let in changes nothing: one watcher, one unload.
    if (_homeReleased) return;
    _homeReleased = true;
    // Ends a LoadHomeAfter still waiting after a skip. It has to come before CheckProgress is
    // started, or it would stop the watcher as well.
    engine::StopAllRoutines(this);
    if (!gameIntroLoading) {
        LOG("LoadHome").Error("No load of \"{0}\" to let in", SceneNames::Home);
        return;
    }
    gameIntroLoading->allowSceneActivation = true;
    engine::StartRoutine(this, CheckProgress());
}

engine::Routine QuorvaneIntroView::CheckProgress() {
    while (true) {
        if (gameIntroLoading->progress() >= HOME_PROGRESS_READY) {
            // The home screen is under the intro by now: it shows through as the intro fades.
            if (canvasGroup) {
                // The fade is awaited because the unload below takes the canvas group away with
                // the scene.
                co_await engine::WaitForCompletion(
                    engine::TweenOpacity(canvasGroup.Get(), 0.0f, FADE_DURATION).WithEase(engine::Ease::InOutQuad));
            }
            engine::SceneManager::UnloadSceneAsync(SceneNames::QuorvaneIntro);
            co_return;
        }
        // A failed load may never reach HOME_PROGRESS_READY, so without this exit the loop would
        // go on every frame.
        if (gameIntroLoading->isDone() && !gameIntroLoading->succeeded()) {
            LOG("CheckProgress").Error("\"{0}\" could not be loaded", SceneNames::Home);
            co_return;
        }
        co_await engine::EndOfFrame();
    }
}

engine::Routine QuorvaneIntroView::OpenHome() {
    co_await engine::WaitForSeconds(OPEN_HOME_DELAY);
    LoadHome();
}

engine::Routine QuorvaneIntroView::LoadHomeAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    LoadHome();
}

ENGINE_REGISTER_COMPONENT(QuorvaneIntroView, [](auto& type) {
    type.Field("dummyText", &QuorvaneIntroView::dummyText)
        .Field("canvasGroup", &QuorvaneIntroView::canvasGroup)
        .Field("showDuration", &QuorvaneIntroView::showDuration)
        .Method("OnSkipClick", &QuorvaneIntroView::OnSkipClick)
        .Method("LoadHome", &QuorvaneIntroView::LoadHome);
});

}  // namespace kelvaro
