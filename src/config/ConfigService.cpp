/*
 * Turns JSON text resources into game records and typed settings. LoadConfigFiles() has to run
 * first: it fills _configMap with the parsed arrays, then ParseGlobal() fills _globalMap with the
 * setting texts. The record getters walk an array through ForEachEntry() and build fresh maps,
 * while the number getters look a text up with GlobalText() and parse it on demand. An absent file
 * is held as null, which GetRooms() answers with an empty map and Config() with an exception.
 */
#include "config/ConfigService.h"

#include <cmath>

#include "platform/data/JsonReader.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/ConfigJson.h"
#include "platform/base/Log.h"
#include "platform/scene/Resources.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ConfigService"};

}  // namespace

namespace {

std::string FileName(std::string_view id) { return std::string(ConfigService::CONFIG_PATH) + std::string(id); }

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone gives an empty view, which both parsers refuse.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool ParseInt(std::string_view text, std::int32_t& out) {
    text = Trimmed(text);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Success alone is not enough: for "12a" from_chars reports no error and stops at the a, so
    // the end position is checked as well. In that case out already holds 12 although the result
    // is false.
    return ec == std::errc{} && ptr == text.data() + text.size();
}

// Independent of the process's locale: the files always write a point.
bool ParseFloat(std::string_view text, float& out) {
    text = Trimmed(text);
    if (text.empty()) return false;
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    float value = 0.0f;
    stream >> value;
    // Reaching the end of the stream proves that nothing follows the number: "1.5x" reads 1.5 but
    // leaves the x, so it fails.
    if (stream.fail() || !stream.eof()) return false;
    out = value;
    return true;
}

// Runs `read` on every element of a file, adding the file and the entry to any error.
template <class F>
void ForEachEntry(const nlohmann::json& array, std::string_view id, F&& read) {
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            read(array[i]);
        } catch (const std::exception& e) {
            // The index counts from 0, so "entry 2" is the third element. The first bad entry ends
            // the walk.
            throw std::runtime_error(FileName(id) + ": entry " + std::to_string(i) + ": " + e.what());
        }
    }
}

}  // namespace

ConfigService::ConfigService() = default;
ConfigService::~ConfigService() = default;

void ConfigService::LoadConfigFiles() {
    for (const std::string& id : CONFIG_IDS) {
        LOG("LoadConfigFiles").Info("Loading configuration file with id={0}", id);
        // A missing file is stored as null, so the key exists either way and lookups must test the
        // pointer too.
        _configMap[id] = LoadConfig(id);
    }
    ParseGlobal();
}

std::shared_ptr<const nlohmann::json> ConfigService::LoadConfig(std::string_view configName) const {
    const std::optional<std::string> text = engine::Resources::LoadText(FileName(configName));
    if (!text) {
        LOG("LoadConfig").Warning("Failed to load config={0}", configName);
        return nullptr;
    }
    engine::JsonFault fault;
    std::optional<nlohmann::json> document = engine::JsonReader::Parse(*text, FileName(configName), fault);
    // Broken JSON stops the load, unlike a missing file, which gives null above.
    if (!document) throw std::runtime_error(fault.ToString());
    nlohmann::json parsed = std::move(*document);
    if (!parsed.is_array()) throw std::runtime_error(FileName(configName) + ": the top level is not an array");
    return std::make_shared<const nlohmann::json>(std::move(parsed));
}

void ConfigService::ParseGlobal() {
    // Loading comes before clearing, so a file that fails to parse throws with the former table
    // still intact.
    _global = LoadConfig(CONFIG_NAME_GLOBAL);
    _globalMap.clear();
    if (!_global) return;
    ForEachEntry(*_global, CONFIG_NAME_GLOBAL, [this](const nlohmann::json& element) {
        const std::string id = ConfigJson::RequireText(element, "id");
        const nlohmann::json& value = ConfigJson::Require(element, "value");
        // Texts are stored without quotes and other values in their JSON form, so 5 and "5" both
        // become the text 5. A repeated id overwrites the earlier value.
        _globalMap[id] = value.is_string() ? value.get<std::string>() : value.dump();
    });
}

// The pointer leads into _globalMap and goes stale when ParseGlobal() clears the table; null means
// the id is absent.
const std::string* ConfigService::GlobalText(std::string_view id) const {
    const auto it = _globalMap.find(id);
    return it == _globalMap.end() ? nullptr : &it->second;
}

std::int32_t ConfigService::GetGlobalInt(std::string_view id, std::int32_t defaultValue) const {
    const std::string* text = GlobalText(id);
    if (!text) return defaultValue;
    std::int32_t value = 0;
    if (ParseInt(*text, value)) return value;
    LOG("GetGlobalInt").Warning("config/global: \"{0}\" is not a whole number ({1}); using 0",
                         id, *text);
    return 0;
}

float ConfigService::GetGlobalFloat(std::string_view id, float defaultValue) const {
    const std::string* text = GlobalText(id);
    if (!text) return defaultValue;
    float value = 0.0f;
    // A number beyond a float's range reads as infinite, and no timer ends then: refused as well.
    if (ParseFloat(*text, value) && std::isfinite(value)) return value;
    LOG("GetGlobalFloat").Warning("config/global: \"{0}\" is not a number ({1}); using 0", id,
                         *text);
    return 0.0f;
}

std::string ConfigService::GetGlobalString(std::string_view id, std::string_view defaultValue) const {
    const std::string* text = GlobalText(id);
    return text ? *text : std::string(defaultValue);
}

const nlohmann::json& ConfigService::Config(const std::string& id) const {
    const auto it = _configMap.find(id);
    // Covers both an id never loaded and one stored as null for a missing file.
    if (it == _configMap.end() || !it->second) throw std::runtime_error(FileName(id) + " was not loaded");
    return *it->second;
}

OrderedMap<RoomData> ConfigService::GetRooms() const {
    OrderedMap<RoomData> rooms;
    // Views ask again long after start-up (the collections popup, the room officers): without the
    // file there are simply no rooms, which they show as such.
    const auto it = _configMap.find(CONFIG_NAME_ROOMS);
    if (it == _configMap.end() || !it->second) {
        LOG("GetRooms").Warning("{0} was not loaded: no rooms", FileName(CONFIG_NAME_ROOMS));
        return rooms;
    }
    ForEachEntry(*it->second, CONFIG_NAME_ROOMS, [&rooms](const nlohmann::json& element) {
        RoomData room = RoomData::FromJson(element);
        // The key is copied out first, because the two arguments of Set() are evaluated in no
        // fixed order and room may be moved from by then.
        std::string id = room.id;
        rooms.Set(std::move(id), std::move(room));
    });
    return rooms;
}

OrderedMap<std::shared_ptr<ItemRecord>> ConfigService::GetItems() const {
    OrderedMap<std::shared_ptr<ItemRecord>> items;
    ForEachEntry(Config(CONFIG_NAME_ITEMS), CONFIG_NAME_ITEMS, [&items](const nlohmann::json& element) {
        auto item = ItemRecord::FromJson(element);
        std::string id = item->id;
        items.Set(std::move(id), std::move(item));
    });
    return items;
}

OrderedMap<std::vector<std::string>> ConfigService::GetCollections() const {
    OrderedMap<std::vector<std::string>> collections;
    ForEachEntry(Config(CONFIG_NAME_ITEMS), CONFIG_NAME_ITEMS, [&collections](const nlohmann::json& element) {
        const std::string roomId = ConfigJson::RequireText(element, "roomId");
        // The first item of a room creates its list: a in hall, b in attic, c in hall gives hall
        // [a, c] and attic [b].
        collections[roomId].push_back(ConfigJson::RequireText(element, "id"));
    });
    return collections;
}

std::vector<std::int32_t> ConfigService::GetDrawProbabilities() const {
    // An absent weight counts as 0, so the list has three elements whatever the file holds.
    return {GetGlobalInt("drawProbabilityBronze", 0), GetGlobalInt("drawProbabilitySilver", 0),
            GetGlobalInt("drawProbabilityGold", 0)};
}

OrderedMap<MissionScene> ConfigService::GetMissionScenes() const {
    OrderedMap<MissionScene> scenes;
    ForEachEntry(Config(CONFIG_NAME_MISSION_SCENES), CONFIG_NAME_MISSION_SCENES,
                 [&scenes](const nlohmann::json& element) {
                     MissionScene scene = MissionScene::FromJsonData(element);
                     std::string id = scene.id;
                     scenes.Set(std::move(id), std::move(scene));
                 });
    return scenes;
}

}  // namespace kelvaro
