#include "state/UserState.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kelvaro {

CharacterHelmetId UserState::Collection::GetHelmetId() const {
    switch (upgradeLevel) {
        case 0: return CharacterHelmetId::Default;
        case 1: return CharacterHelmetId::Bronze;
        case 2: return CharacterHelmetId::Silver;
        default: return CharacterHelmetId::Gold;
    }
}

void UserState::Update(const UserState& newState) {
    formatVersion = newState.formatVersion;
    language = newState.language;
    uniform = newState.uniform;
    sessions = newState.sessions;
    gameStarts = newState.gameStarts;
    musicActive = newState.musicActive;
    sfxActive = newState.sfxActive;
    dollars = newState.dollars;
    goldbars = newState.goldbars;
    paintings = newState.paintings;
    donuts = newState.donuts;
    showSlideIn = newState.showSlideIn;
    popupAt = newState.popupAt;
    slideInAt = newState.slideInAt;
    collections = newState.collections;
    progressMarker = newState.progressMarker;
}

void UserState::AddLoot(LootTypeId lootType) {
    switch (lootType) {
        case LootTypeId::Dollars: ++dollars; break;
        case LootTypeId::Donuts: ++donuts; break;
        case LootTypeId::Goldbars: ++goldbars; break;
        case LootTypeId::Paintings: ++paintings; break;
        default: break;
    }
}

void UserState::AddItemToCollection(const std::string& itemId, const std::string& collectionId) {
    auto it = std::find_if(collections.begin(), collections.end(),
                           [&](const Collection& c) { return c.id == collectionId; });
    if (it == collections.end()) {
        Collection created;
        created.id = collectionId;
        collections.push_back(std::move(created));
        it = collections.end() - 1;
    }
    auto& items = it->collectedItems;
    if (std::find(items.begin(), items.end(), itemId) == items.end()) items.push_back(itemId);
}

std::int32_t UserState::GetCollectionUpgradeLevel(std::string_view collectionId) const {
    const Collection* found = nullptr;
    for (const Collection& c : collections) {
        if (c.id != collectionId) continue;
        if (found) return 0;
        found = &c;
    }
    return found ? found->upgradeLevel : 0;
}

bool UserState::HasProgressMarker(std::string_view id) const {
    return std::find(progressMarker.begin(), progressMarker.end(), id) != progressMarker.end();
}

void UserState::AddProgressMarker(const std::string& id) {
    if (!HasProgressMarker(id)) progressMarker.push_back(id);
}

// ---- JSON form ----------------------------------------------------------------------------------

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& field, const char* problem) {
    throw std::runtime_error("\"" + field + "\" " + problem);
}

std::int32_t ReadInt(const Json& value, const std::string& field) {
    if (!value.is_number_integer()) Fail(field, "is not a whole number");
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            Fail(field, "is out of range");
    } else {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            Fail(field, "is out of range");
    }
    return value.get<std::int32_t>();
}

bool ReadBool(const Json& value, const std::string& field) {
    if (!value.is_boolean()) Fail(field, "is not true or false");
    return value.get<bool>();
}

std::string ReadText(const Json& value, const std::string& field) {
    if (!value.is_string()) Fail(field, "is not a text");
    return value.get<std::string>();
}

// A list that may be null; null is mended to an empty list.
bool ReadList(const Json& value, const std::string& field, std::vector<std::string>* repairs) {
    if (value.is_null()) {
        if (repairs) repairs->push_back("\"" + field + "\" was null, now an empty list");
        return false;
    }
    if (!value.is_array()) Fail(field, "is not a list");
    return true;
}

std::vector<std::string> ReadTextList(const Json& value, const std::string& field, std::vector<std::string>* repairs) {
    std::vector<std::string> out;
    if (!ReadList(value, field, repairs)) return out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) out.push_back(ReadText(value[i], field + "[" + std::to_string(i) + "]"));
    return out;
}

// Any whole number is accepted and clamped: a level outside 0..3 breaks the helmets and the draw.
std::int32_t ReadLevel(const Json& value, const std::string& field, std::vector<std::string>* repairs) {
    if (!value.is_number_integer()) Fail(field, "is not a whole number");
    const std::string written = value.dump();
    const std::int64_t level =
        value.is_number_unsigned()
            ? static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), UserState::MAX_UPGRADE_LEVEL + 1))
            : value.get<std::int64_t>();
    const std::int64_t clamped = std::clamp<std::int64_t>(level, 0, UserState::MAX_UPGRADE_LEVEL);
    if (clamped != level && repairs)
        repairs->push_back("\"" + field + "\" was " + written + ", now " + std::to_string(clamped));
    return static_cast<std::int32_t>(clamped);
}

UserState::Collection ReadCollection(const Json& value, const std::string& field, std::vector<std::string>* repairs) {
    if (!value.is_object()) Fail(field, "is not an object");
    UserState::Collection c;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (key == "id") {
            if (!it->is_null()) c.id = ReadText(*it, field + ".id");
        } else if (key == "upgradeLevel") {
            c.upgradeLevel = ReadLevel(*it, field + ".upgradeLevel", repairs);
        } else if (key == "collectedItems") {
            c.collectedItems = ReadTextList(*it, field + ".collectedItems", repairs);
        }
    }
    return c;
}

}  // namespace

std::string UserState::ToJson() const {
    nlohmann::ordered_json j;
    j["formatVersion"] = formatVersion;
    j["language"] = language ? nlohmann::ordered_json(*language) : nlohmann::ordered_json(nullptr);
    j["uniform"] = static_cast<std::int32_t>(uniform);
    j["sessions"] = sessions;
    j["gameStarts"] = gameStarts;
    j["musicActive"] = musicActive;
    j["sfxActive"] = sfxActive;
    j["dollars"] = dollars;
    j["goldbars"] = goldbars;
    j["paintings"] = paintings;
    j["donuts"] = donuts;
    j["showSlideIn"] = showSlideIn;
    j["popupAt"] = popupAt;
    j["slideInAt"] = slideInAt;
    auto list = nlohmann::ordered_json::array();
    for (const Collection& c : collections) {
        nlohmann::ordered_json entry;
        entry["id"] = c.id;
        entry["upgradeLevel"] = c.upgradeLevel;
        entry["collectedItems"] = c.collectedItems;
        list.push_back(std::move(entry));
    }
    j["collections"] = std::move(list);
    j["progressMarker"] = progressMarker;
    // A text that is not valid UTF-8 is written with replacement characters rather than lost.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

UserState UserState::FromJson(std::string_view text, std::vector<std::string>* repairs) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::exception& e) {
        throw std::runtime_error(e.what());
    }
    if (!j.is_object()) throw std::runtime_error("the saved user state is not a JSON object");

    UserState s;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = *it;
        if (key == "formatVersion") s.formatVersion = ReadInt(v, key);
        else if (key == "language") s.language = v.is_null() ? std::nullopt : std::optional(ReadText(v, key));
        else if (key == "uniform") {
            const std::int32_t u = ReadInt(v, key);
            if (u < 0 || u > static_cast<std::int32_t>(CharacterUniformId::Uniform3)) {
                if (repairs) repairs->push_back("\"uniform\" was " + std::to_string(u) + ", now None");
                s.uniform = CharacterUniformId::None;
            } else {
                s.uniform = static_cast<CharacterUniformId>(u);
            }
        }
        else if (key == "sessions") s.sessions = ReadInt(v, key);
        else if (key == "gameStarts") s.gameStarts = ReadInt(v, key);
        else if (key == "musicActive") s.musicActive = ReadBool(v, key);
        else if (key == "sfxActive") s.sfxActive = ReadBool(v, key);
        else if (key == "dollars") s.dollars = ReadInt(v, key);
        else if (key == "goldbars") s.goldbars = ReadInt(v, key);
        else if (key == "paintings") s.paintings = ReadInt(v, key);
        else if (key == "donuts") s.donuts = ReadInt(v, key);
        else if (key == "showSlideIn") s.showSlideIn = ReadBool(v, key);
        else if (key == "popupAt") s.popupAt = ReadInt(v, key);
        else if (key == "slideInAt") s.slideInAt = ReadInt(v, key);
        else if (key == "collections") {
            if (ReadList(v, key, repairs)) {
                for (std::size_t i = 0; i < v.size(); ++i)
                    s.collections.push_back(ReadCollection(v[i], "collections[" + std::to_string(i) + "]", repairs));
            }
        } else if (key == "progressMarker") {
            s.progressMarker = ReadTextList(v, key, repairs);
        }
    }
    return s;
}

}  // namespace kelvaro
