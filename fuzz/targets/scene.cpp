// Scene and template documents: any text loads (what a fault spoils is skipped) into a world
// drawn by the headless back end, and one frame runs over what was built. The input is also the
// template "Prefabs/Fuzz", so that a document can hold itself, once or many times.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneLoader.h"

namespace {

std::unique_ptr<engine::HeadlessBackend>& Backend() {
    static std::unique_ptr<engine::HeadlessBackend> backend;
    return backend;
}

// The shipped assets, each folder linked, with the fuzzed template among the shipped ones.
std::filesystem::path Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kelvaro-fuzz-assets-" + std::to_string(getpid()));
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    (void)Root();  // made before the clean-up is registered, so that it outlives it
    const std::filesystem::path shipped = std::filesystem::absolute(engine::Resources::assetsRoot());
    std::filesystem::create_directories(Root() / "Prefabs");
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().filename() == "Prefabs") continue;
        std::filesystem::create_directory_symlink(entry.path(), Root() / entry.path().filename());
    }
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "Prefabs")) {
        std::filesystem::create_directory_symlink(entry.path(), Root() / "Prefabs" / entry.path().filename());
    }
    engine::Resources::SetRoots(engine::Resources::dataRoot(), Root().string());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Root(), ignored);
    });
    Backend() = engine::HeadlessBackend::Create(320, 240);
    if (!Backend()) kelvaro_fuzz::Broken("the headless back end did not start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = kelvaro_fuzz::Text(data, size);
    std::ofstream(Root() / "Prefabs" / "Fuzz.json", std::ios::binary | std::ios::trunc) << text;
    engine::World& world = engine::World::Get();
    world.Reset();
    (void)engine::SceneLoader::LoadText(text, "scenes/fuzz.json");
    world.RunFrame(1.0f / 60.0f);
    world.Reset();
    // The template is read afresh for the next input.
    engine::Resources::UnloadUnusedAssets();
    return 0;
}
