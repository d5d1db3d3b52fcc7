#pragma once
// Shared by the tween tests: a fixture that resets the world around each test and runs frames of
// exact binary fractions of a second, and a component that takes opacity and orthographic size.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/tween/OpacityTarget.h"
#include "platform/tween/OrthographicSizeTarget.h"
#include "platform/tween/TweenShortcuts.h"

namespace tween_test {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(7);
    }
    void TearDown() override { engine::World::Get().Reset(); }

    // Frames of `step` seconds (exact in binary, so that times add up exactly) for `seconds`.
    void Run(float seconds, float step = 0.125f) {
        const long frames = std::lround(seconds / step);
        for (long i = 0; i < frames; ++i) engine::World::Get().RunFrame(step);
        elapsed += seconds;
    }
    // Runs on until `time` seconds since the test began.
    void RunUntil(float time, float step = 0.125f) { Run(time - elapsed, step); }

    float elapsed = 0.0f;
};

// A float tied to no object, for tests of timing alone.
inline engine::Tween TweenOf(float& value, float end, float duration) {
    return engine::TweenFloat(
               nullptr, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .WithEase(engine::Ease::Linear);
}

class FadeTarget : public engine::Component, public engine::OpacityTarget, public engine::OrthographicSizeTarget {
public:
    float opacity = 1.0f;
    float size = 5.0f;
    float GetOpacity() const override { return opacity; }
    void SetOpacity(float value) override { opacity = value; }
    float GetOrthographicSize() const override { return size; }
    void SetOrthographicSize(float value) override { size = value; }
};

}  // namespace tween_test
