/*
 * Lifts the transition cover once its scene has started and later leads back home under the same
 * cover. Leaving is split in two: GoHome stores the scene change in the UI state's continueAction
 * and asks for the cover, and the transition's mediator runs that action when its animation has
 * ended. The context and UI state are looked up at each use, and either may be absent.
 */
#include "ui/screens/StandInStationView.h"

#include <string>

#include "core/events/EventId.h"
#include "core/scenes/SceneNames.h"
#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"StandInStationView"};

}  // namespace

UIState* StandInStationView::uiState() const {
    engine::Context* context = engine::Context::First();
    UIState* state = nullptr;
    if (context) context->injectionBinder().TryGet(state);
    return state;
}

void StandInStationView::Start() {
    engine::Context* context = engine::Context::First();
    if (!context) {
        LOG.Warning("\"{0}\" started without a context", gameObject()->name());
        return;
    }
    if (UIState* state = uiState()) {
        // The action is stored outside this component, so it holds a reference that it checks, not
        // a bare pointer.
        engine::Ref<StandInStationView> self(this);
        state->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [self] {
            if (StandInStationView* s = self.Get()) s->GoHome();
        });
    }
    context->dispatcher().Dispatch<EventId::UI_TRANSITION_HIDE>();
}

void StandInStationView::OnDestroy() {
    if (UIState* state = uiState()) state->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void StandInStationView::GoHome() {
    engine::Context* context = engine::Context::First();
    UIState* state = uiState();
    if (_leaving || !context || !state) return;
    // Set only after the checks pass and not reset, so a repeated press cannot start a second
    // scene change, while a call that failed them may be tried again.
    _leaving = true;
    state->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    engine::Scene* scene = engine::SceneManager::SceneOf(gameObject());
    const std::string sceneName = scene ? scene->name() : std::string{};
    // Must be stored before the dispatch below, which leads to its being run. It captures the
    // scene's name by value, as it runs later and needs nothing from this component.
    state->continueAction = [sceneName] {
        engine::SceneManager::LoadSceneAsync(SceneNames::Home, engine::LoadSceneMode::Additive);
        if (sceneName.empty()) return;
        // Assets are released only after the unload has completed, because until then the station
        // scene still uses its own.
        engine::SceneManager::UnloadSceneAsync(sceneName)->OnCompleted(
            [](engine::AsyncOperation&) { engine::Resources::UnloadUnusedAssets(); });
    };
    context->dispatcher().Dispatch<EventId::UI_TRANSITION_SHOW>();
}

ENGINE_REGISTER_COMPONENT(StandInStationView, [](auto& type) { type.Method("GoHome", &StandInStationView::GoHome); });

}  // namespace kelvaro
