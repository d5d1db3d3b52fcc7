// One configuration file ("global", "rooms", "items" or "mission_scenes", chosen when the target is
// built) read through the configuration service beside the shipped others, and the game's model
// built from them: a bad file is refused with an exception that names it, as at start-up.

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "config/ConfigService.h"
#include "config/Configuration.h"
#include "platform/scene/Resources.h"

#ifndef KELVARO_FUZZ_CONFIG
#error "KELVARO_FUZZ_CONFIG names the configuration file this target reads"
#endif

namespace {

std::filesystem::path Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kelvaro-fuzz-config-" + std::to_string(getpid()));
    return root;
}

std::filesystem::path FuzzedFile() {
    return Root() / "config" / (std::string(KELVARO_FUZZ_CONFIG) + ".json");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    // The shipped files stand beside the fuzzed one, so that each is read in the company it keeps.
    (void)Root();  // made before the clean-up is registered, so that it outlives it
    const std::filesystem::path shipped = std::filesystem::path(engine::Resources::dataRoot()) / "config";
    std::filesystem::create_directories(Root() / "config");
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        std::filesystem::copy_file(entry.path(), Root() / "config" / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    engine::Resources::SetRoots(Root().string(), engine::Resources::assetsRoot());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Root(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(FuzzedFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    kelvaro::ConfigService service;
    kelvaro::Configuration configuration;
    try {
        service.LoadConfigFiles();
        configuration.hiddenObject = kelvaro::Configuration::HiddenObject::FromConfigService(service);
        configuration.mission = kelvaro::Configuration::Mission::FromConfigService(service);
    } catch (const std::exception&) {
        return 0;
    }
    // What the game asks of the model at once: every room's items, every mission scene's name.
    std::size_t seen = 0;
    for (const auto& [room, items] : configuration.hiddenObject.collections) seen += room.size() + items.size();
    for (const auto& [id, scene] : configuration.mission.idMissionSceneMap) seen += id.size();
    (void)seen;
    return 0;
}
