// The game's audio library loaded with sound through the mixer (SDL's dummy driver: a real mixer
// with no device behind it): what a windowed start pays for its sound before the first frame, and
// the first play of each effect and of a music track after it.

#include <benchmark/benchmark.h>

#include <SDL_stdinc.h>

#include "audio/AudioLibrary.h"
#include "audio/AudioService.h"
#include "audio/AudioServiceComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"

namespace {

bool OpenMixer(benchmark::State& state) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Resources::UseDefaultRoots();
    engine::AudioDevice& device = engine::AudioDevice::Get();
    if (device.isSilent()) device.Open(engine::AudioDevice::Output::Sound);
    if (device.isSilent()) state.SkipWithError("no mixer on the dummy audio driver");
    return !device.isSilent();
}

// Every clip of the library leaves the cache with the objects that hold it.
void ResetWorld(benchmark::State& state) {
    state.PauseTiming();
    engine::World::Get().Reset();
    state.ResumeTiming();
}

void BM_AudioLibrary_Load(benchmark::State& state) {
    if (!OpenMixer(state)) return;
    for (auto _ : state) {
        kelvaro::AudioService service;
        service.Setup();
        benchmark::DoNotOptimize(service.component()->audioLibrary());
        ResetWorld(state);
    }
}
BENCHMARK(BM_AudioLibrary_Load)->Unit(benchmark::kMillisecond);

// Loading, then one play of every clip: effects as one-shots, music on the music source.
void BM_AudioLibrary_LoadAndPlayEach(benchmark::State& state) {
    if (!OpenMixer(state)) return;
    for (auto _ : state) {
        kelvaro::AudioService service;
        service.Setup();
        kelvaro::AudioServiceComponent* component = service.component();
        for (const kelvaro::AudioLibrary::Item& item : component->audioLibrary()->items) {
            if (!item.clip) continue;
            if (item.clip->path().rfind("audio/music/", 0) == 0) {
                service.PlayMusic(item.id);
            } else {
                component->Play(item.clip, item.volume);
            }
        }
        service.CancelAllEffects();
        service.StopMusic();
        ResetWorld(state);
    }
}
BENCHMARK(BM_AudioLibrary_LoadAndPlayEach)->Unit(benchmark::kMillisecond);

// The first play of the largest effect the game ships: its decode falls in the frame that plays it.
void BM_AudioClip_FirstPlayOfTheLargestEffect(benchmark::State& state) {
    if (!OpenMixer(state)) return;
    engine::AudioDevice& device = engine::AudioDevice::Get();
    for (auto _ : state) {
        auto clip = engine::AudioClip::Load("audio/sfx/FireBurning.ogg");
        device.Stop(device.Play(clip, 1.0f, false));
    }
}
BENCHMARK(BM_AudioClip_FirstPlayOfTheLargestEffect)->Unit(benchmark::kMillisecond);

}  // namespace
