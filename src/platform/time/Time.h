#pragma once
// The frame clock: frame time, game time and frame count, read once per frame.
// Inside a fixed step, deltaTime() is the fixed step's length.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 1.0f / 50.0f;

    static float deltaTime() { return _inFixedStep ? FIXED_DELTA_TIME : _deltaTime; }
    static float time() { return _inFixedStep ? _fixedTime : _time; }
    static float fixedTime() { return _fixedTime; }
    static std::int64_t frameCount() { return _frameCount; }
    static bool inFixedStep() { return _inFixedStep; }

    // Driven by the world's frame.
    static void BeginFrame(float deltaTime);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _time = 0.0f;
    static inline float _fixedTime = 0.0f;
    static inline std::int64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

}  // namespace engine
