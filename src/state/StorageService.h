#pragma once
// Saves and loads texts by storage id in the engine's preference store, under "Kelvaro_<id>".
// Every save is flushed to disk at once. Bound as a singleton.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace kelvaro {

class StorageService {
public:
    static constexpr const char* KEY_FORMAT_STRING = "Kelvaro_{0}";

    // Over the process's preference store.
    StorageService();
    explicit StorageService(engine::PreferenceStore& store);

    std::string IdToKey(std::string_view id) const;
    // The text under the id's key, or nothing (without a log line) when there is no entry.
    std::optional<std::string> Load(std::string_view id) const;
    void Save(std::string_view id, std::string_view data);
    // Stores a text under a key of another owner's pattern, logged and flushed as Save does.
    void SaveUnderKey(std::string_view key, std::string_view data);
    // Keeps the text of an id's entry in a file of its own beside the store, before the caller
    // replaces an entry it cannot read; the file's path, or "" when it could not be kept.
    std::string KeepAside(std::string_view id, std::string_view data);
    // Deletes every entry of the store, not only this service's, and flushes. The application
    // quits after a reset; saves asked for until then are refused, so that the old record is not
    // written back by whatever still runs on the way out.
    void DeleteAll();
    bool wasReset() const { return _wasReset; }

    engine::PreferenceStore& store() const { return *_store; }

private:
    engine::PreferenceStore* _store;
    bool _wasReset = false;
};

}  // namespace kelvaro
