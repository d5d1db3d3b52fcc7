#pragma once
// PreferenceStore: the game's persistent key → text store, one JSON file of strings in a folder.
//
// Changes stay in memory until Flush, which replaces the file atomically, so a crash or power loss
// during a save leaves the previous save whole. An unreadable file (or anything but a regular file)
// is kept aside under a name no earlier file has, and the store starts empty; a folder that cannot
// be written keeps the values in memory for the run. A store file that is a symbolic link is saved
// through to the file it points to.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StorageFileSystem;

class PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    // Name stems, followed by a number, of the files left beside the store file.
    static constexpr const char* TEMP_SUFFIX = ".tmp-";
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable-";
    // Set-aside files beyond this many are left to the user; the store then stays in memory.
    static constexpr int MAX_SET_ASIDE = 1000;

    // A store in memory only, until Open gives it a folder.
    PreferenceStore();
    explicit PreferenceStore(StorageFileSystem& fileSystem);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The process's store, opened by the application at start.
    static PreferenceStore& Shared();
    // The platform's folder for the user's data ("" when the platform has none, logged).
    static std::string DefaultFolder(const std::string& organisation, const std::string& application);

    // Reads the store file of `folder` (created when missing) in place of the values held now.
    // An empty folder name keeps the store in memory (Flush then says so once).
    void Open(const std::string& folder);

    const std::string& folder() const { return _folder; }
    std::string filePath() const;
    // Whether Flush can reach a file (false in memory or when the folder could not be made).
    bool isPersistent() const { return !_folder.empty() && _folderUsable; }

    bool Has(std::string_view key) const;
    // The text stored under `key`, or `fallback` when there is none.
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const;
    std::size_t size() const { return _values.size(); }

    // Writes every entry to disk now; true when the file holds them afterwards. A failure is logged
    // once until a save succeeds again, and the values stay in memory for the next try.
    bool Flush();

    // An entry whose text its owner cannot read, kept in a file of its own beside the store
    // ("preferences.json.<key>.unreadable-1", the first free name) before the owner replaces it;
    // the file's path, or "" (logged) when it could not be written.
    std::string KeepEntryAside(std::string_view key, std::string_view text);

private:
    void Load();
    // Moves the store file to the first free set-aside name; false (logged) when it cannot, and
    // then nothing is saved over it for the rest of the run.
    bool KeepAside(const std::string& reason, bool keepsOtherEntries = false);
    void RemoveLeftovers(const std::string& folder, const std::string& fileName);
    static std::string TempPath(const std::string& target);

    StorageFileSystem* _fs;
    std::string _folder;
    bool _folderUsable = false;
    bool _dirty = false;
    bool _failureLogged = false;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace engine
