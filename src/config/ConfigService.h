#pragma once
// Reads the game's configuration files (text resources under "config/") once at start-up, keeps
// the parsed JSON and offers the typed accessors from which the Configuration model is built.
// Bound as a singleton; views that need a room's officer later call GetRooms() again.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/ItemRecord.h"
#include "config/MissionScene.h"
#include "config/OrderedMap.h"
#include "config/RoomData.h"

namespace kelvaro {

class ConfigService {
public:
    static constexpr const char* CONFIG_PATH = "config/";
    static constexpr const char* CONFIG_NAME_GLOBAL = "global";
    static constexpr const char* CONFIG_NAME_ROOMS = "rooms";
    static constexpr const char* CONFIG_NAME_ITEMS = "items";
    static constexpr const char* CONFIG_NAME_MISSION_SCENES = "mission_scenes";
    // The files kept by id; the global file is read by itself.
    static inline const std::vector<std::string> CONFIG_IDS = {CONFIG_NAME_ROOMS, CONFIG_NAME_ITEMS,
                                                               CONFIG_NAME_MISSION_SCENES};

    ConfigService();
    ~ConfigService();
    ConfigService(const ConfigService&) = delete;
    ConfigService& operator=(const ConfigService&) = delete;

    // Loads every file of CONFIG_IDS (a missing one is kept as absent), then the global table.
    // Malformed JSON or a top level that is not an array throws, naming the file.
    void LoadConfigFiles();
    // The parsed array of "config/<configName>", or null (with a warning) when there is no such file.
    std::shared_ptr<const nlohmann::json> LoadConfig(std::string_view configName) const;
    // Rebuilds the global table. A missing global file leaves it empty, so every default applies.
    void ParseGlobal();

    // A missing id gives the default; a value whose text is not a number gives 0 (with a warning).
    std::int32_t GetGlobalInt(std::string_view id, std::int32_t defaultValue) const;
    float GetGlobalFloat(std::string_view id, float defaultValue) const;
    std::string GetGlobalString(std::string_view id, std::string_view defaultValue) const;

    // Each call builds new records, in file order. A file that was not loaded, or an entry with a
    // missing or wrong field, throws naming the file, the entry and the field.
    OrderedMap<RoomData> GetRooms() const;
    OrderedMap<std::shared_ptr<ItemRecord>> GetItems() const;
    // Room id to the ids of its items, in file order; rooms in the order of their first item.
    OrderedMap<std::vector<std::string>> GetCollections() const;
    // Bronze, silver and gold weights.
    std::vector<std::int32_t> GetDrawProbabilities() const;
    OrderedMap<MissionScene> GetMissionScenes() const;

private:
    const nlohmann::json& Config(const std::string& id) const;
    const std::string* GlobalText(std::string_view id) const;

    std::shared_ptr<const nlohmann::json> _global;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> _configMap;
    // Global id to the text form of its value.
    std::map<std::string, std::string, std::less<>> _globalMap;
};

}  // namespace kelvaro
