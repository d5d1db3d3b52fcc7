#pragma once
// A test over a fresh world drawn by the headless back end at a fixed size: the world is reset
// before and after each test, and the screen size goes back to its default.

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/HeadlessBackend.h"
#include "platform/object/World.h"
#include "platform/render/Screen.h"

template <int Width, int Height>
class HeadlessFixture : public ::testing::Test {
protected:
    static constexpr int WIDTH = Width;
    static constexpr int HEIGHT = Height;

    void SetUp() override {
        engine::World::Get().Reset();
        backend = engine::HeadlessBackend::Create(WIDTH, HEIGHT);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        engine::World::Get().Reset();
        backend.reset();
        engine::Screen::ResetToDefault();
    }

    static void Frame() { engine::World::Get().RunFrame(1.0f / 60.0f); }

    std::unique_ptr<engine::HeadlessBackend> backend;
};
