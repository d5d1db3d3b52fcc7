#pragma once
// The child's saved progress: collections and their levels, loot, tutorial markers, language and
// uniform, sound switches and the number of game starts. The context binds one instance; loading
// copies into it and never replaces it. It is
// saved as one compact JSON object whose keys follow the order of the fields below.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/GameIdentifiers.h"

namespace kelvaro {

class UserState {
public:
    static constexpr const char* STORAGE_ID = "user_state";
    static constexpr std::int32_t FORMAT_VERSION = 1;
    static constexpr std::int32_t MAX_UPGRADE_LEVEL = 3;

    class Collection {
    public:
        std::string id;  // the id of the room the collection belongs to
        std::int32_t upgradeLevel = 0;  // 0 plain, 1 bronze, 2 silver, 3 gold
        std::vector<std::string> collectedItems;

        // Default for level 0, Bronze for 1, Silver for 2, Gold for any other level.
        CharacterHelmetId GetHelmetId() const;

        // The saved fields, in their saved order: the one description that writing, reading and
        // copying follow.
        template <class Visit>
        static void Fields(Visit&& visit) {
            visit("id", &Collection::id);
            visit("upgradeLevel", &Collection::upgradeLevel);
            visit("collectedItems", &Collection::collectedItems);
        }
    };

    std::int32_t formatVersion = FORMAT_VERSION;
    std::optional<std::string> language;
    CharacterUniformId uniform = CharacterUniformId::None;
    std::int32_t sessions = 0;
    std::int32_t gameStarts = 0;
    bool musicActive = true;
    bool sfxActive = true;
    std::int32_t dollars = 0;
    std::int32_t goldbars = 0;
    std::int32_t paintings = 0;
    std::int32_t donuts = 0;
    bool showSlideIn = false;
    std::int32_t popupAt = 0;
    std::int32_t slideInAt = 0;
    std::vector<Collection> collections;
    std::vector<std::string> progressMarker;

    // The saved fields, in their saved order, with the names they are saved under; their
    // defaults are the initial values above. Writing, reading and copying all follow this list.
    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("formatVersion", &UserState::formatVersion);
        visit("language", &UserState::language);
        visit("uniform", &UserState::uniform);
        visit("sessions", &UserState::sessions);
        visit("gameStarts", &UserState::gameStarts);
        visit("musicActive", &UserState::musicActive);
        visit("sfxActive", &UserState::sfxActive);
        visit("dollars", &UserState::dollars);
        visit("goldbars", &UserState::goldbars);
        visit("paintings", &UserState::paintings);
        visit("donuts", &UserState::donuts);
        visit("showSlideIn", &UserState::showSlideIn);
        visit("popupAt", &UserState::popupAt);
        visit("slideInAt", &UserState::slideInAt);
        visit("collections", &UserState::collections);
        visit("progressMarker", &UserState::progressMarker);
    }

    // Copies every saved field of `newState` into this record.
    void Update(const UserState& newState);
    void AddLoot(LootTypeId lootType);
    // Adds the item to the first collection with that id (made at level 0 when there is none),
    // unless it is already there.
    void AddItemToCollection(const std::string& itemId, const std::string& collectionId);
    // The level of the one collection with that id; 0 when there is none or more than one.
    std::int32_t GetCollectionUpgradeLevel(std::string_view collectionId) const;
    bool HasProgressMarker(std::string_view id) const;
    void AddProgressMarker(const std::string& id);

    std::string ToJson() const;
    // A record from its JSON form, read field by field from the initial values; keys may come in
    // any order and unknown keys are skipped. A value the game cannot use is mended (a null list
    // becomes empty, a level is clamped to 0..3, an unknown uniform becomes None, a field of the
    // wrong type keeps its default, an unusable list entry is left out) and each mend is described
    // in `repairs`, so one bad field never costs the rest. Only text that is no JSON object at all
    // throws std::runtime_error.
    static UserState FromJson(std::string_view text, std::vector<std::string>* repairs = nullptr);
};

}  // namespace kelvaro
