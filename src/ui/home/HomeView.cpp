/*
 * Fades the home screen's content in and out, turns button presses into signals for whoever
 * listens, and carries out the scene changes and the quit it is told to do. Show and Hide hand the
 * base class's step to the fade as its callback, so the screen counts as shown or hidden only
 * after the fade; without `content` that step runs at once.
 */
#include "ui/home/HomeView.h"

#include "core/scenes/SceneManagementUtils.h"
#include "core/scenes/SceneNames.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "ui/ads/ADManager.h"
#include "ui/widgets/FadeableCanvasGroup.h"

namespace kelvaro {

void HomeView::Show() {
    if (!content) {
        UIScreenView::Show();
        return;
    }
    // Made transparent before it is activated, so that it does not flash up at full strength ahead
    // of the fade.
    content->SetAlpha(0.0f);
    content->gameObject()->SetActive(true);
    content->FadeIn([this] { UIScreenView::Show(); });
}

void HomeView::Hide() {
    if (!content) {
        UIScreenView::Hide();
        return;
    }
    content->SetAlpha(1.0f);
    content->FadeOut([this] {
        // Checked again because the content may have been destroyed while the fade ran.
        if (content) content->gameObject()->SetActive(false);
        UIScreenView::Hide();
    });
}

void HomeView::OnStart() {
    ADManager::RequestCustom(false);
    ADManager::RequestVideo(true);
    onStart.Raise();
}

void HomeView::OnSettings() {
    ADManager::RequestCustom(false);
    onSettings.Raise();
}

// Locked items are switched off entirely, not just made untouchable; empty entries in the list are
// skipped.
void HomeView::SetTutorialLockedItems(bool locked) {
    for (auto& item : tutorialLockedItems) {
        if (item) item->SetActive(!locked);
    }
}

void HomeView::SwitchToScene(const std::string& sceneName) {
    engine::Resources::UnloadUnusedAssets();
    SceneManagementUtils::SwitchToSceneAndCleanUpAssets(sceneName, SceneNames::Home);
}

void HomeView::LeaveApplication() { engine::Application::RequestQuit(); }

// Does not switch by itself: the change is passed along as a continuation and happens only if a
// listener calls it. The name is captured by value because that call may come after this method
// has returned.
void HomeView::DebugSwitchTo(std::string sceneName) {
    onDebugUITransitionAndContinueWith.Raise([sceneName] {
        // The mission scene is added before Home is unloaded, since a plain unload first would
        // leave no scene in between.
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        engine::SceneManager::UnloadSceneAsync(SceneNames::Home);
    });
}

namespace {

// The developer shortcuts lead straight into a mission scene with nothing selected for it, so
// only a developer's build lets a scene bind them.
template <class Type>
void DescribeDeveloperShortcuts([[maybe_unused]] Type& type) {
#ifndef NDEBUG
    // With NDEBUG defined the body is empty, which is why the parameter is marked as possibly
    // unused.
    type.Method("TestChaseOnFoot", &HomeView::TestChaseOnFoot)
        .Method("TestSpotTheBurglar", &HomeView::TestSpotTheBurglar)
        .Method("TestWanted", &HomeView::TestWanted)
        .Method("TestChaseOnCar", &HomeView::TestChaseOnCar)
        .Method("TestPatrol", &HomeView::TestPatrol)
        .Method("TestMissionAccident", &HomeView::TestMissionAccident);
#endif
}

}  // namespace

ENGINE_REGISTER_COMPONENT(HomeView, [](auto& type) {
    // Scenes refer to these members by the quoted names, so a renamed string breaks the scenes
    // that use it.
    type.Field("tutorialLockedItems", &HomeView::tutorialLockedItems)
        .Field("content", &HomeView::content)
        .Method("OnStart", &HomeView::OnStart)
        .Method("OnSettings", &HomeView::OnSettings)
        .Method("OnParentArea", &HomeView::OnParentArea)
        .Method("OnRewards", &HomeView::OnRewards);
    DescribeDeveloperShortcuts(type);
});

}  // namespace kelvaro
