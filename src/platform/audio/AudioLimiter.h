#pragma once
// AudioLimiter: the gain that keeps many overlapping voices from clipping. The load is the sum of
// the sounding voices' gains; above the headroom every voice is turned down at once, and the gain
// comes back smoothly as voices end, so that a burst of sounds ducks without pumping.

#include <algorithm>

namespace engine {

class AudioLimiter {
public:
    // Full-scale voices that may sound together before the gain drops: uncorrelated sounds rarely
    // peak at the same moment, so a little more than one is safe.
    static constexpr float HEADROOM = 1.5f;
    // Seconds for the gain to climb back from 0 to 1.
    static constexpr float RELEASE_SECONDS = 0.4f;

    static float TargetFor(float load) { return load > HEADROOM ? HEADROOM / load : 1.0f; }

    // A change of load takes effect downwards at once.
    void SetLoad(float load) {
        _target = TargetFor(std::max(load, 0.0f));
        _gain = std::min(_gain, _target);
    }
    // Moves the gain towards its target over a frame of `deltaTime` seconds.
    void Update(float deltaTime) {
        if (_gain < _target) _gain = std::min(_target, _gain + std::max(deltaTime, 0.0f) / RELEASE_SECONDS);
    }
    void Reset() { _gain = _target = 1.0f; }

    float gain() const { return _gain; }

private:
    float _gain = 1.0f;
    float _target = 1.0f;
};

}  // namespace engine
