/*
 * Wraps the file operations of the C library, std::filesystem and the operating system so that
 * failures come back as a status and a text, with Windows and POSIX variants chosen at compile
 * time. WriteAtomically is the one composed operation: it sends data through the virtual open,
 * write, flush, sync, close, rename and folder sync steps in that order, so an override of one
 * step takes effect there too. The class keeps no state between calls; an open stream belongs to
 * the caller until Close.
 */
#include "platform/storage/StorageFileSystem.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

// Reads errno, so it has to run straight after the failed call, before another library call can
// change the value.
std::string ErrnoText() { return std::strerror(errno); }

const char* KindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory: return "a folder";
        case std::filesystem::file_type::fifo: return "a pipe";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character: return "a device";
        case std::filesystem::file_type::socket: return "a socket";
        default: return "something else";
    }
}

}  // namespace

StorageFileSystem& StorageFileSystem::Default() {
    static StorageFileSystem fileSystem;
    return fileSystem;
}

StorageFileSystem::ReadStatus StorageFileSystem::ReadFile(const std::string& path, std::string& contents,
                                                          std::string& error) {
    contents.clear();
    // Checked before opening, because opening a pipe waits for a writer and a device may act.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // Tested before ec, because a missing path can set ec as well and must come back as Missing,
    // not Failed. The status follows links, so a dangling link is Missing too.
    if (status.type() == std::filesystem::file_type::not_found) return ReadStatus::Missing;
    if (ec) {
        error = ec.message();
        return ReadStatus::Failed;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = std::string("it is ") + KindOf(status.type()) + ", not a regular file";
        return ReadStatus::Failed;
    }
#ifdef _WIN32
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = ErrnoText();
        return ReadStatus::Failed;
    }
    // Both platforms give the loop below the same contract: a positive byte count, 0 at the end,
    // negative on error. fread returns 0 for the end and for an error alike, so ferror tells them
    // apart.
    const auto read = [&](char* buffer, std::size_t size) -> long long {
        const std::size_t n = std::fread(buffer, 1, size, file);
        return n == 0 && std::ferror(file) ? -1 : static_cast<long long>(n);
    };
    const auto done = [&] { std::fclose(file); };
#else
    // Non-blocking, and checked again once open, in case the file changed in between.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = ErrnoText();
        return ReadStatus::Failed;
    }
    struct stat info {};
    // fstat asks about the open descriptor, not the path, so the file judged here is the very one
    // read below.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        close(fd);
        return ReadStatus::Failed;
    }
    const auto read = [&](char* buffer, std::size_t size) -> long long {
        for (;;) {
            const ssize_t n = ::read(fd, buffer, size);
            // EINTR means a signal arrived before any byte was read, so the read is simply tried
            // again.
            if (n >= 0 || errno != EINTR) return static_cast<long long>(n);
        }
    };
    const auto done = [&] { close(fd); };
#endif
    char buffer[16384];
    for (;;) {
        const long long n = read(buffer, sizeof buffer);
        if (n < 0) {
            error = ErrnoText();
            break;
        }
        if (n == 0) break;
        // Checked before appending, so contents never grows past the limit. The limit is 16777216
        // bytes: 1024 full buffers of 16384 reach it exactly and pass, and one byte more fails.
        if (contents.size() + static_cast<std::size_t>(n) > MAX_READ_BYTES) {
            error = "it is larger than " + std::to_string(MAX_READ_BYTES) + " bytes";
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    done();
    // The loop reports failure only through this text, so callers pass in an empty error. A
    // partial read is dropped rather than returned.
    if (!error.empty()) {
        contents.clear();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

bool StorageFileSystem::CreateFolder(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    std::error_code statusError;
    // The folder's presence decides, not the result of the creation, so a folder that already
    // existed counts as success.
    if (std::filesystem::is_directory(path, statusError)) return true;
    if (!ec) ec = statusError;
    error = ec ? ec.message() : "not a folder";
    return false;
}

std::vector<std::string> StorageFileSystem::ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    // The increment that takes an error code is used because ++ on the iterator would throw. An
    // error partway ends the loop, and the names read so far are returned.
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

bool StorageFileSystem::Exists(const std::string& path) {
    std::error_code ec;
    // A status that cannot be read counts as taken: nothing is written over what may be there.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

std::string StorageFileSystem::ResolveLinks(const std::string& path) {
    std::error_code ec;
    // A rename over a link replaces the link itself, and WriteAtomically does not resolve its
    // path, so a caller that wants to keep the link passes it the result of this function.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
    // A dangling link or a loop of links is replaced like a file.
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec || target.empty()) return path;
    return target.string();
}

bool StorageFileSystem::Remove(const std::string& path, std::string& error) {
    if (std::remove(path.c_str()) == 0) return true;
    error = ErrnoText();
    return false;
}

// Mode "wb" empties an existing file at once, which is why WriteAtomically opens the temporary
// path and not the final one.
std::FILE* StorageFileSystem::OpenForWrite(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) error = ErrnoText();
    return file;
}

bool StorageFileSystem::Write(std::FILE* file, std::string_view data, std::string& error) {
    // Empty data succeeds without calling fwrite, and a short write counts as a failure.
    if (data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size()) return true;
    error = ErrnoText();
    return false;
}

bool StorageFileSystem::Flush(std::FILE* file, std::string& error) {
    if (std::fflush(file) == 0) return true;
    error = ErrnoText();
    return false;
}

// Reaches only data that has already left the C library's buffer, so Flush has to come first.
bool StorageFileSystem::Sync(std::FILE* file, std::string& error) {
#ifdef _WIN32
    const int result = _commit(_fileno(file));
#else
    const int result = fsync(fileno(file));
#endif
    if (result == 0) return true;
    error = ErrnoText();
    return false;
}

// The stream is gone even when fclose fails, so it must not be used or closed again.
bool StorageFileSystem::Close(std::FILE* file, std::string& error) {
    if (std::fclose(file) == 0) return true;
    error = ErrnoText();
    return false;
}

bool StorageFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
#ifdef _WIN32
    // The C library's rename refuses to replace an existing file there.
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    error = "error " + std::to_string(GetLastError());
    return false;
#else
    // Replaces the target in one step, but only within one file system, so the temporary file has
    // to sit on the same one as its target.
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = ErrnoText();
    return false;
#endif
}

StorageFileSystem::MoveStatus StorageFileSystem::MoveIfFree(const std::string& from, const std::string& to,
                                                            std::string& error) {
#ifdef _WIN32
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return MoveStatus::Ok;
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) return MoveStatus::Taken;
    error = "error " + std::to_string(code);
    return MoveStatus::Failed;
#else
    // A hard link is made only where no name is, in one step; the old name then goes.
    if (link(from.c_str(), to.c_str()) == 0) {
        // For a moment the file has both names. If the old one cannot be removed, the new one is
        // taken away again, after errno has been turned into text.
        if (unlink(from.c_str()) == 0) return MoveStatus::Ok;
        error = ErrnoText();
        unlink(to.c_str());
        return MoveStatus::Failed;
    }
    // Other link errors, such as a missing source, go on to the fallback, where the rename
    // supplies the error text.
    if (errno == EEXIST) return MoveStatus::Taken;
    // File systems without hard links: a check, then a rename.
    if (Exists(to)) return MoveStatus::Taken;
    return Rename(from, to, error) ? MoveStatus::Ok : MoveStatus::Failed;
#endif
}

bool StorageFileSystem::SyncFolder(const std::string& path, std::string& error) {
#ifdef _WIN32
    // MOVEFILE_WRITE_THROUGH already made the rename durable.
    (void)path;
    (void)error;
    return true;
#else
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    const int result = fsync(fd);
    // Saved because close may overwrite errno.
    const int syncErrno = errno;
    close(fd);
    // Some file systems cannot sync a folder at all; nothing more can be done there.
    if (result == 0 || syncErrno == EINVAL || syncErrno == ENOTSUP) return true;
    error = std::strerror(syncErrno);
    return false;
#endif
}

// Nothing touches `path` before the rename, so an earlier failure leaves the previous file as it
// was. Sync must precede the rename, or a power loss could leave the final name on data that never
// reached the disk.
std::optional<StorageFileSystem::Failure> StorageFileSystem::WriteAtomically(const std::string& folder,
                                                                             const std::string& path,
                                                                             const std::string& tempPath,
                                                                             std::string_view data) {
    std::string error;
    std::FILE* file = OpenForWrite(tempPath, error);
    if (!file) return Failure{Step::Open, error};

    // Errors of the cleanup go to `ignored`, so that the returned text still tells the first
    // cause.
    auto abandon = [&](Step step, bool closed) {
        std::string ignored;
        if (!closed) Close(file, ignored);
        Remove(tempPath, ignored);
        return Failure{step, error};
    };
    if (!Write(file, data, error)) return abandon(Step::Write, false);
    if (!Flush(file, error)) return abandon(Step::Flush, false);
    if (!Sync(file, error)) return abandon(Step::Sync, false);
    if (!Close(file, error)) return abandon(Step::Close, true);
    if (!Rename(tempPath, path, error)) return abandon(Step::Rename, true);
    // No cleanup here: after the rename the temporary name no longer exists.
    if (!SyncFolder(folder, error)) return Failure{Step::SyncFolder, error};
    return std::nullopt;
}

}  // namespace engine
