// The frame that opens the collections popup from the home screen: the page's cells made from
// their template, the items' pictures drawn for the interface, the officer dressed. On a fresh
// start (nothing of the popup drawn before) and when it opens again after a close; updated only,
// and updated and drawn at 1280x720 by the headless back end beside a still frame of the open popup.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBenchSupport.h"
#include "core/context/GameRoot.h"
#include "core/events/EventId.h"
#include "core/scenes/SceneNames.h"
#include "core/utils/Singleton.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/ScriptDriver.h"
#include "platform/framework/Context.h"
#include "platform/framework/Dispatcher.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/collections/CollectionsPopupView.h"

using namespace engine;

namespace {

using game_bench::Clean;
using game_bench::FRAME;
using game_bench::Load;

// The game's context with the persistent interface and the home screen, settled for a second.
Context* OpenHome() {
    Clean();
    auto* root = GameObject::Create("GameRoot")->AddComponent<kelvaro::GameRoot>();
    if (!Load(kelvaro::SceneNames::PERSISTENT_UI) || !Load(kelvaro::SceneNames::Home)) return nullptr;
    for (int i = 0; i < 60; ++i) World::Get().RunFrame(FRAME);
    return root->context();
}

void OpenAndDraw(Context& context) {
    context.dispatcher().Dispatch<kelvaro::EventId::OPEN_COLLECTION_POPUP>();
    World::Get().RunFrame(FRAME);
}

void BM_CollectionsPopupFirstOpenFrame1280x720(benchmark::State& state) {
    auto backend = HeadlessBackend::Create(1280, 720);
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Context* context = OpenHome();
        state.ResumeTiming();
        if (!context) {
            state.SkipWithError("the home screen did not load");
            break;
        }
        OpenAndDraw(*context);
    }
    Clean();
}
BENCHMARK(BM_CollectionsPopupFirstOpenFrame1280x720)->Unit(benchmark::kMillisecond)->Iterations(10);

kelvaro::CollectionsPopupView* Popup() {
    GameObject* object = ScriptDriver::FindObject("02_PersistentUI/CollectionsPopup");
    return object ? object->GetComponent<kelvaro::CollectionsPopupView>() : nullptr;
}

// Opening again and again, with a close and a few frames between the openings (not timed).
void Reopen(benchmark::State& state) {
    Context* context = OpenHome();
    if (!context) {
        state.SkipWithError("the home screen did not load");
        return;
    }
    kelvaro::CollectionsPopupView* popup = Popup();
    for (auto _ : state) {
        OpenAndDraw(*context);
        state.PauseTiming();
        if (popup) popup->OnClose();
        for (int i = 0; i < 3; ++i) World::Get().RunFrame(FRAME);
        state.ResumeTiming();
    }
    Clean();
}

// The opening frame's own work: no back end, so nothing is drawn.
void BM_CollectionsPopupReopenFrameUpdate(benchmark::State& state) { Reopen(state); }
BENCHMARK(BM_CollectionsPopupReopenFrameUpdate)->Unit(benchmark::kMillisecond);

void BM_CollectionsPopupReopenFrame1280x720(benchmark::State& state) {
    auto backend = HeadlessBackend::Create(1280, 720);
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    Reopen(state);
}
BENCHMARK(BM_CollectionsPopupReopenFrame1280x720)->Unit(benchmark::kMillisecond);

// For comparison: a frame with the popup open and still, drawn the same way (the software
// renderer fills every pixel of the backdrop, the card and the home screen beneath).
void BM_CollectionsPopupOpenStillFrame1280x720(benchmark::State& state) {
    auto backend = HeadlessBackend::Create(1280, 720);
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    Context* context = OpenHome();
    if (!context) {
        state.SkipWithError("the home screen did not load");
        return;
    }
    OpenAndDraw(*context);
    for (int i = 0; i < 120; ++i) World::Get().RunFrame(FRAME);
    for (auto _ : state) World::Get().RunFrame(FRAME);
    Clean();
}
BENCHMARK(BM_CollectionsPopupOpenStillFrame1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
