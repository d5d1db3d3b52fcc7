/*
 * Plays one audio loop at a time from a list and steps through it in a ring. Start() picks the
 * first index, StartMusicStep() runs a routine for it, and MusicStep() starts the loop and, when
 * switching is automatic, waits for its length and calls NextState(), which stops it, moves the
 * index and starts the next step. The index and the routine handle are the state they share.
 */
#include "audio/CycleThroughAudioLoopsController.h"

#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CycleThroughAudioLoopsController"};

}  // namespace

void CycleThroughAudioLoopsController::Start() {
    if (audioLoops.empty()) {
        LOG.Warning("{0}: audioLoops is empty", gameObject()->Path());
        return;
    }
    _currentIndex = engine::Random::Range(0, static_cast<int>(audioLoops.size()));
    StartMusicStep();
}

void CycleThroughAudioLoopsController::StartMusicStep() {
    // A step asked for from outside replaces the one waiting, so that only one cycle runs.
    engine::StopRoutine(_step);
    _step = engine::StartRoutine(this, MusicStep());
}

engine::Routine CycleThroughAudioLoopsController::MusicStep() {
    const AudioId id = audioLoops[static_cast<std::size_t>(_currentIndex)];
    AudioService* service = AudioService::instance();
    if (service) service->PlayLoop(id);
    if (!switchAutomatically) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await engine::WaitForSeconds(service ? service->GetDuration(id) : 0.0f);
    NextState();
}

void CycleThroughAudioLoopsController::NextState() {
    if (audioLoops.empty()) return;
    if (AudioService* service = AudioService::instance()) {
        // The old loop has to stop before the index moves, because the index is the only record
        // here of which loop was started.
        service->StopLoop(audioLoops[static_cast<std::size_t>(_currentIndex)]);
    }
    // With three loops the index goes 0, 1, 2 and back to 0.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(audioLoops.size());
    StartMusicStep();
}

ENGINE_REGISTER_COMPONENT(CycleThroughAudioLoopsController, [](auto& type) {
    type.Field("audioLoops", &CycleThroughAudioLoopsController::audioLoops)
        .Field("switchAutomatically", &CycleThroughAudioLoopsController::switchAutomatically)
        .Method("NextState", &CycleThroughAudioLoopsController::NextState);
});

}  // namespace kelvaro
