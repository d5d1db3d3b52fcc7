#pragma once
// The file-system steps the preference store relies on, one virtual call each, so that a test can
// make any single step fail. WriteAtomically composes them: a crash or power loss at any moment
// leaves either the previous file or the new one, never a mixture. No call throws: every error
// comes back as a result and a text.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/EnumNames.h"

namespace engine {

class StorageFileSystem {
public:
    // The steps of an atomic write, in the order they run.
    enum class Step { Open = 0, Write = 1, Flush = 2, Sync = 3, Close = 4, Rename = 5, SyncFolder = 6 };
    ENGINE_NESTED_ENUM_NAMES(Step, {Step::Open, "Open"}, {Step::Write, "Write"}, {Step::Flush, "Flush"},
                             {Step::Sync, "Sync"}, {Step::Close, "Close"}, {Step::Rename, "Rename"},
                             {Step::SyncFolder, "SyncFolder"})

    enum class ReadStatus { Ok, Missing, Failed };
    enum class MoveStatus { Ok, Taken, Failed };

    // A store file larger than this is no store the game wrote.
    static constexpr std::size_t MAX_READ_BYTES = 16u << 20;

    struct Failure {
        Step step = Step::Open;
        std::string error;
    };

    StorageFileSystem() = default;
    StorageFileSystem(const StorageFileSystem&) = delete;
    StorageFileSystem& operator=(const StorageFileSystem&) = delete;
    virtual ~StorageFileSystem() = default;

    // The real file system.
    static StorageFileSystem& Default();

    // Reads a regular file (or a link to one) of at most MAX_READ_BYTES; anything else (a pipe, a
    // device, a folder) fails without being opened for long, so that it cannot block the game.
    virtual ReadStatus ReadFile(const std::string& path, std::string& contents, std::string& error);
    // Creates the folder and its parents; true when it exists afterwards.
    virtual bool CreateFolder(const std::string& path, std::string& error);
    // Names (not paths) of the entries in a folder; empty when it cannot be listed.
    virtual std::vector<std::string> ListFolder(const std::string& path);
    // Whether anything is there, a dangling symbolic link included.
    virtual bool Exists(const std::string& path);
    // Where writes to `path` land: the end of its chain of symbolic links, or `path` itself.
    virtual std::string ResolveLinks(const std::string& path);
    virtual bool Remove(const std::string& path, std::string& error);

    virtual std::FILE* OpenForWrite(const std::string& path, std::string& error);
    virtual bool Write(std::FILE* file, std::string_view data, std::string& error);
    virtual bool Flush(std::FILE* file, std::string& error);   // the C library's buffer to the system
    virtual bool Sync(std::FILE* file, std::string& error);    // the system's cache to the disk
    virtual bool Close(std::FILE* file, std::string& error);
    // Replaces `to` by `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error);
    // Moves `from` to `to` unless something is there already (Taken).
    virtual MoveStatus MoveIfFree(const std::string& from, const std::string& to, std::string& error);
    // Makes a rename inside the folder durable, where the platform allows it.
    virtual bool SyncFolder(const std::string& path, std::string& error);

    // Writes `data` to `tempPath`, syncs it and renames it over `path` (both in `folder`), then syncs
    // the folder. On failure the temporary file is removed and the step that failed is returned; a
    // failure of the final folder sync is reported too, although the new file is then in place.
    std::optional<Failure> WriteAtomically(const std::string& folder, const std::string& path,
                                           const std::string& tempPath, std::string_view data);
};

}  // namespace engine
