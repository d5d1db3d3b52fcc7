/*
 * Sounds randomly chosen effects at random intervals. Start() first corrects the waiting range
 * held in the component's fields, then launches Run(), a routine that waits, picks an index and
 * hands that sound's id to AudioService, over and over. Run() reads the fields afresh on each
 * pass, so a changed list counts from the next pick.
 */
#include "audio/BackgroundAudio.h"

#include <algorithm>

#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BackgroundAudio"};

}  // namespace

void BackgroundAudio::Start() {
    // A wait of less than a second would sound a background effect every frame.
    if (minWaitingTime < 1 || maxWaitingTime <= minWaitingTime) {
        const int fixedMin = std::max(minWaitingTime, 1);
        // The upper bound is exclusive, so it must exceed the lower by at least 1: 0 and 0 become
        // 1 and 2, which gives a wait of 1 second.
        const int fixedMax = std::max(maxWaitingTime, fixedMin + 1);
        LOG.Warning("{0}: minWaitingTime {1} and maxWaitingTime {2} give no wait of a "
                             "second or more; using {3} and {4}",
                             gameObject()->Path(), minWaitingTime, maxWaitingTime, fixedMin, fixedMax);
        minWaitingTime = fixedMin;
        maxWaitingTime = fixedMax;
    }
    engine::StartRoutine(this, Run());
}

engine::Routine BackgroundAudio::Run() {
    while (true) {
        const int waitingTime = engine::Random::Range(minWaitingTime, maxWaitingTime);
        engine::Log::Info("waitingtime: {0}", waitingTime);
        co_await engine::WaitForSeconds(static_cast<float>(waitingTime));
        // With an empty list the routine keeps waiting, so sounds added later are still picked up.
        if (!backgroundSounds.empty()) {
            const int randomIndex = engine::Random::Range(0, static_cast<int>(backgroundSounds.size()));
            engine::Log::Info("randomIndex: {0}", randomIndex);
            if (AudioService* service = AudioService::instance()) {
                service->PlayEffect(backgroundSounds[static_cast<std::size_t>(randomIndex)]);
            }
        }
    }
}

ENGINE_REGISTER_COMPONENT(BackgroundAudio, [](auto& type) {
    type.Field("minWaitingTime", &BackgroundAudio::minWaitingTime)
        .Field("maxWaitingTime", &BackgroundAudio::maxWaitingTime)
        .Field("backgroundSounds", &BackgroundAudio::backgroundSounds);
});

}  // namespace kelvaro
