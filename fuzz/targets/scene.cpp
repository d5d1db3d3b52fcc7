// Scene and template documents: any text loads (what a fault spoils is skipped) into a world
// drawn by the headless back end, and one frame runs over what was built.

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/object/World.h"
#include "platform/scene/SceneLoader.h"

namespace {

std::unique_ptr<engine::HeadlessBackend>& Backend() {
    static std::unique_ptr<engine::HeadlessBackend> backend;
    return backend;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    Backend() = engine::HeadlessBackend::Create(320, 240);
    if (!Backend()) kelvaro_fuzz::Broken("the headless back end did not start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World& world = engine::World::Get();
    world.Reset();
    (void)engine::SceneLoader::LoadText(kelvaro_fuzz::Text(data, size), "scenes/fuzz.json");
    world.RunFrame(1.0f / 60.0f);
    world.Reset();
    return 0;
}
