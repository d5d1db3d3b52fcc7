// The search in the real station of ten rooms: the last item of a set found, which books it,
// draws the next set and hides it (a picture made in each of its places) and asks for the next
// item, all in the frame of the touch; and the weighted draw of a set alone.

#include <benchmark/benchmark.h>

#include <string>

#include "GameBenchSupport.h"
#include "core/context/GameRoot.h"
#include "core/events/EventId.h"
#include "core/scenes/SceneNames.h"
#include "core/utils/Singleton.h"
#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "search/HiddenObjectMediator.h"
#include "search/HiddenObjectView.h"
#include "search/model/HiddenObjects.h"

using namespace engine;

namespace {

using game_bench::Clean;
using game_bench::FRAME;
using game_bench::Load;

struct Station {
    Context* context = nullptr;
    kelvaro::HiddenObjectView* view = nullptr;
    kelvaro::HiddenObjectMediator* mediator = nullptr;
    kelvaro::HiddenObjects* model = nullptr;
};

// The game's context, the persistent interface and the station, settled for a second.
bool OpenStation(Station& station) {
    Clean();
    auto* root = GameObject::Create("GameRoot")->AddComponent<kelvaro::GameRoot>();
    station.context = root->context();
    if (!Load(kelvaro::SceneNames::PERSISTENT_UI) || !Load("Station")) return false;
    for (int i = 0; i < 60; ++i) World::Get().RunFrame(FRAME);
    const auto views = World::Get().FindObjectsOfType<kelvaro::HiddenObjectView>();
    if (views.size() != 1) return false;
    station.view = views.front();
    station.mediator = station.context->MediatorFor<kelvaro::HiddenObjectMediator>(*station.view);
    station.context->injectionBinder().Get(station.model);
    return station.mediator && station.model && station.model->currentItem;
}

void BM_SearchLastFindDrawsAndHidesTheNextSet(benchmark::State& state) {
    Station station;
    if (!OpenStation(station)) {
        state.SkipWithError("the station's search did not start");
        return;
    }
    Log::SetOutputEnabled(false);
    std::int64_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The set down to its current item, the child has accepted the request.
        kelvaro::HiddenObjects& model = *station.model;
        model.currentItems.assign(1, model.currentItem);
        int place = -1;
        for (const auto& [id, item] : station.mediator->itemMap()) {
            if (item == model.currentItem) place = id;
        }
        const auto room = station.view->idRoomMap.find(model.currentItem->roomId);
        if (place < 0 || room == station.view->idRoomMap.end() || !room->second || !room->second->itemAsker) {
            state.SkipWithError("the current item is not hidden or has no asker");
            break;
        }
        room->second->itemAsker->OnClick();
        World::Get().RunFrame(FRAME);  // the ghost reports a while later
        for (int i = 0; i < 240 && station.mediator->state() != kelvaro::HiddenObjectMediator::State::Searching; ++i) {
            World::Get().RunFrame(FRAME);
        }
        kelvaro::HiddenObjectLocation* location = station.view->locations[static_cast<std::size_t>(place)].Get();
        state.ResumeTiming();

        location->OnTouched();

        state.PauseTiming();
        items += static_cast<std::int64_t>(model.currentItems.size());
        World::Get().RunFrame(FRAME);  // the old pictures go at the end of the frame
        state.ResumeTiming();
    }
    Log::SetOutputEnabled(true);
    state.counters["places"] = static_cast<double>(station.view->locations.size());
    state.counters["itemsPerSet"] = benchmark::Counter(static_cast<double>(items), benchmark::Counter::kAvgIterations);
    Clean();
}
BENCHMARK(BM_SearchLastFindDrawsAndHidesTheNextSet)->Unit(benchmark::kMicrosecond);

void BM_SearchDrawNewSet(benchmark::State& state) {
    Station station;
    if (!OpenStation(station)) {
        state.SkipWithError("the station's search did not start");
        return;
    }
    Log::SetOutputEnabled(false);
    for (auto _ : state) {
        station.context->dispatcher().Dispatch<kelvaro::EventId::HO_INITIALIZE_NEW_ITEM_SET>();
        benchmark::DoNotOptimize(station.model->currentItems.data());
    }
    Log::SetOutputEnabled(true);
    Clean();
}
BENCHMARK(BM_SearchDrawNewSet)->Unit(benchmark::kMicrosecond);

}  // namespace
