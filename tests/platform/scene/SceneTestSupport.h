/*
 * Gives every scene test the same starting point and removes its traces afterwards. Tests advance
 * time through Frame and read errors back through the captured log.
 */
#pragma once
// The fixture of the scene tests: a clean world, the test documents as resource roots, the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SceneTestTypes.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"

namespace scenetest {

// Derived from this header's own path, so the documents are found whatever the working directory
// is, as long as the compiler recorded a usable path.
inline std::string TestDataDir() { return (std::filesystem::path(__FILE__).parent_path() / "data").string(); }

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Resources::SetRoots(TestDataDir() + "/data", TestDataDir() + "/assets");
        // Cleared after the reset, because hooks run by destroying leftover objects would append
        // to it.
        Calls().clear();
        log.Clear();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Resources::UseDefaultRoots();
        Calls().clear();
    }
    static void Frame() { engine::World::Get().RunFrame(1.0f / 60.0f); }

    std::size_t ErrorCount() const {
        std::size_t n = 0;
        for (const auto& line : log.lines()) n += line.level == engine::LogLevel::Error ? 1 : 0;
        return n;
    }
    std::string LogText() const {
        std::string all;
        for (const auto& line : log.lines()) all += line.text + "\n";
        return all;
    }

    engine::LogCapture log;
};

}  // namespace scenetest
