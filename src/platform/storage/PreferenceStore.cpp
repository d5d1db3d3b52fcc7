/*
 * Keeps text preferences in a map in memory and saves them as one JSON object. Open must come
 * first for anything to reach the disk: it prepares the folder, clears leftovers and loads the
 * file. Set and Delete change only the map and mark it dirty, and Flush writes the whole map when
 * that mark is set. A file that cannot be used is moved to a numbered name, and if even that fails
 * the store stops saving, so the old file is never overwritten.
 */
#include "platform/storage/PreferenceStore.h"

#include <cctype>

#include "platform/data/JsonReader.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/storage/BrowserStorage.h"
#include "platform/storage/StorageFileSystem.h"

#ifdef _WIN32
#include <process.h>
#define KELVARO_GETPID _getpid
#else
#include <unistd.h>
#define KELVARO_GETPID getpid
#endif

namespace engine {
namespace {

// Well-formed UTF-8 as the JSON writer accepts it: no overlong forms, no surrogates, at most U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Stays 0 for a stray continuation byte, for 0xC0 and 0xC1, which could only start
        // overlong forms, and for leads above 0xF4.
        std::size_t extra = 0;
        if (lead >= 0xC2 && lead <= 0xDF) extra = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) extra = 2;
        else if (lead >= 0xF0 && lead <= 0xF4) extra = 3;
        // The last byte of the sequence sits at i + extra and must still lie inside the text.
        if (extra == 0 || i + extra >= text.size()) return false;
        static constexpr unsigned LOWEST[] = {0, 0x80, 0x800, 0x10000};
        // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82
        // AC starts as 2, becomes 0x82 and ends as 0x20AC.
        unsigned code = lead & (0x7Fu >> (extra + 1));
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, so it is refused as
        // overlong.
        if (code < LOWEST[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent path, and its folder is the current one.
    return folder.empty() ? "." : folder;
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

PreferenceStore::PreferenceStore() : _fs(&StorageFileSystem::Default()) {}
PreferenceStore::PreferenceStore(StorageFileSystem& fileSystem) : _fs(&fileSystem) {}

PreferenceStore& PreferenceStore::Shared() {
    static PreferenceStore store;
    return store;
}

// An empty result is a valid argument for Open, which then keeps everything in memory.
std::string PreferenceStore::DefaultFolder(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) {
        Log::Error("[PreferenceStore] The platform has no folder for user data ({0}); preferences stay in memory",
                   SDL_GetError());
        return {};
    }
    std::string folder = path;
    // SDL allocated the path and the caller must release it, so it is copied first.
    SDL_free(path);
    return folder;
}

std::string PreferenceStore::filePath() const { return JoinPath(_folder, FILE_NAME); }

std::string PreferenceStore::TempPath(const std::string& target) {
    // The process id keeps two running programs from writing to the same temporary file.
    return target + TEMP_SUFFIX + std::to_string(static_cast<long long>(KELVARO_GETPID()));
}

void PreferenceStore::Open(const std::string& folder) {
    // Changes that were not flushed before a second Open are dropped here.
    _values.clear();
    _dirty = false;
    _failureLogged = false;
    _folder = folder;
    _folderUsable = false;
    if (_folder.empty()) return;
    std::string error;
    if (!_fs->CreateFolder(_folder, error)) {
        Log::Error("[PreferenceStore] Cannot use folder {0} ({1}); preferences stay in memory for this run", _folder,
                   error);
        _failureLogged = true;
        return;
    }
    // Must be set before Load, because KeepAside may clear it again while loading.
    _folderUsable = true;
    RemoveLeftovers(_folder, FILE_NAME);
    // A store that is a link to a file elsewhere is saved there, so its leftovers are there too.
    const std::string target = _fs->ResolveLinks(filePath());
    if (target != filePath()) RemoveLeftovers(FolderOf(target), NameOf(target));
    Load();
}

void PreferenceStore::RemoveLeftovers(const std::string& folder, const std::string& fileName) {
    // A save that was cut off leaves its temporary file; the store file itself is still whole.
    const std::string stem = fileName + TEMP_SUFFIX;
    for (const std::string& name : _fs->ListFolder(folder)) {
        // Matches on the prefix alone, so files left by other process ids are found as well.
        if (name.compare(0, stem.size(), stem) != 0) continue;
        std::string error;
        if (_fs->Remove(JoinPath(folder, name), error)) {
            Log::Info("[PreferenceStore] Removed {0} left by an interrupted save", name);
        } else {
            Log::Warning("[PreferenceStore] Could not remove {0} left by an interrupted save ({1})", name, error);
        }
    }
}

void PreferenceStore::Load() {
    std::string text;
    std::string error;
    const auto status = _fs->ReadFile(filePath(), text, error);
    // No file yet is the normal first start: the store is empty and nothing is logged as an error.
    if (status == StorageFileSystem::ReadStatus::Missing) return;
    if (status == StorageFileSystem::ReadStatus::Failed) {
        KeepAside("it could not be read: " + error);
        return;
    }
    JsonFault fault;
    const std::optional<nlohmann::json> parsed = JsonReader::Parse(text, filePath(), fault, {false});
    if (!parsed) {
        KeepAside(text.empty() ? "it is empty" : "it is not valid JSON (" + fault.message + ")");
        return;
    }
    const nlohmann::json& document = *parsed;
    if (!document.is_object()) {
        KeepAside(std::string("it holds a JSON ") + document.type_name() + ", not an object");
        return;
    }
    // An entry of another kind is set aside with the file it came in; every other entry is kept
    // and written back at once, so that one odd value never costs the rest of the store.
    std::map<std::string, std::string, std::less<>> kept;
    std::string odd;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            kept.emplace(key, value.get<std::string>());
        } else {
            // Gathers every odd entry into one reason, so the log names them all in a single line.
            odd += (odd.empty() ? "" : ", ") + ("the value of \"" + key + "\" is a " + value.type_name() + ", not a text");
        }
    }
    if (odd.empty()) {
        _values = std::move(kept);
        return;
    }
    // KeepAside empties the map, so the good entries are put in afterwards. For {"a": "x", "b": 3}
    // the original file is moved aside whole, and a new one is written with only "a".
    const bool keptAside = KeepAside(odd, true);
    _values = std::move(kept);
    // If the move failed, the original still lies under the store's name and must not be replaced;
    // with no good entries there is nothing to write back.
    if (!keptAside || _values.empty()) return;
    // Without the mark Flush would return before writing, and the store's file would be missing
    // until the next change.
    _dirty = true;
    Flush();
}

// Moves the store's file to the first free numbered name and returns whether that worked. On
// failure it also ends saving for this run.
bool PreferenceStore::KeepAside(const std::string& reason, bool keepsOtherEntries) {
    _values.clear();
    const std::string path = filePath();
    // This text is reported only when the loop runs out of numbers; a failed move replaces it.
    std::string error = "every name up to " + path + UNREADABLE_SUFFIX + std::to_string(MAX_SET_ASIDE) + " is taken";
    for (int n = 1; n <= MAX_SET_ASIDE; ++n) {
        const std::string aside = path + UNREADABLE_SUFFIX + std::to_string(n);
        std::string moveError;
        const auto moved = _fs->MoveIfFree(path, aside, moveError);
        if (moved == StorageFileSystem::MoveStatus::Ok) {
            Log::Error("[PreferenceStore] Cannot use {0}: {1}; kept it as {2} and {3}", path, reason, aside,
                       keepsOtherEntries ? "kept every other entry" : "started empty");
            return true;
        }
        // A move that neither succeeded nor failed means the name is taken, so the next number is
        // tried.
        if (moved == StorageFileSystem::MoveStatus::Failed) {
            error = moveError;
            break;
        }
    }
    // A file that could not be kept aside is not saved over either.
    _folderUsable = false;
    _failureLogged = true;
    Log::Error("[PreferenceStore] Cannot use {0}: {1}; could not keep it aside ({2}); preferences stay in memory "
               "for this run",
               path, reason, error);
    return false;
}

bool PreferenceStore::Has(std::string_view key) const { return _values.find(key) != _values.end(); }

std::string PreferenceStore::Get(std::string_view key, std::string_view fallback) const {
    const auto it = _values.find(key);
    return it != _values.end() ? it->second : std::string(fallback);
}

// Invalid UTF-8 is stored in memory as given; the replacement happens when Flush writes the text.
void PreferenceStore::Set(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(key) || !IsValidUtf8(value)) {
        Log::Warning("[PreferenceStore] The entry \"{0}\" is not valid UTF-8; its invalid bytes are saved as U+FFFD",
                     key);
    }
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::string(value));
    } else if (it->second != value) {
        it->second.assign(value);
    } else {
        // An equal value leaves the mark alone, so setting it again causes no write.
        return;
    }
    _dirty = true;
}

void PreferenceStore::Delete(std::string_view key) {
    const auto it = _values.find(key);
    // Deleting an unknown key changes nothing and so does not ask for a save.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    // The map is sorted, so the keys come out in order and not as they were added.
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}

// Returns true when the file matches memory, including when nothing had changed, and false when
// the values live only in memory.
bool PreferenceStore::Flush() {
    if (!isPersistent()) {
        if (_folder.empty() && !_failureLogged) {
            Log::Warning("[PreferenceStore] No folder was opened; preferences stay in memory");
            _failureLogged = true;
        }
        return false;
    }
    if (!_dirty) return true;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) document[key] = value;
    // The replace handler matters: by default dump throws on invalid UTF-8, and one bad entry
    // would stop the whole save.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Writing to the link's target replaces the file behind it and leaves the link in place.
    const std::string target = _fs->ResolveLinks(filePath());
    const auto failure = _fs->WriteAtomically(FolderOf(target), target, TempPath(target), text);
    // This step counts as a save: the code goes on to clear the dirty mark and returns true.
    if (failure && failure->step == StorageFileSystem::Step::SyncFolder) {
        // The new file is in place; only its durability across a power loss is in doubt.
        Log::Warning("[PreferenceStore] Saved {0}, but step {1} failed ({2}); the save may not outlast a power loss",
                     filePath(), failure->step, failure->error);
    } else if (failure) {
        // Repeated failures are logged once, until a save succeeds and resets the flag.
        if (!_failureLogged) {
            Log::Error("[PreferenceStore] Could not save {0}: step {1} failed ({2}); preferences stay in memory",
                       filePath(), failure->step, failure->error);
            _failureLogged = true;
        }
        // The dirty mark stays set, so the next Flush tries again.
        return false;
    }
    _dirty = false;
    _failureLogged = false;
    BrowserStorage::Persist();
    return true;
}

// Writes one entry's text to a file of its own beside the store and returns its path, or an empty
// string on failure. The entry in memory is left as it is.
std::string PreferenceStore::KeepEntryAside(std::string_view key, std::string_view text) {
    if (!isPersistent()) return {};
    std::string safe;
    // The cast is needed because isalnum is undefined for negative char values. Keys such as "a/b"
    // and "a_b" both become "a_b"; the number at the end keeps their files apart.
    for (const char c : key) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    const std::string stem = filePath() + "." + safe + UNREADABLE_SUFFIX;
    for (int n = 1; n <= MAX_SET_ASIDE; ++n) {
        const std::string aside = stem + std::to_string(n);
        if (_fs->Exists(aside)) continue;
        const auto failure = _fs->WriteAtomically(_folder, aside, TempPath(aside), text);
        // A failed folder sync still leaves the file in place, so its path is returned.
        if (!failure || failure->step == StorageFileSystem::Step::SyncFolder) return aside;
        Log::Error("[PreferenceStore] Could not keep the entry \"{0}\" aside as {1}: step {2} failed ({3})", key, aside,
                   failure->step, failure->error);
        return {};
    }
    Log::Error("[PreferenceStore] Could not keep the entry \"{0}\" aside: every name up to {1}{2} is taken", key, stem,
               MAX_SET_ASIDE);
    return {};
}

}  // namespace engine
