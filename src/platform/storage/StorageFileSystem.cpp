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
#include <unistd.h>
#endif

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

StorageFileSystem& StorageFileSystem::Default() {
    static StorageFileSystem fileSystem;
    return fileSystem;
}

StorageFileSystem::ReadStatus StorageFileSystem::ReadFile(const std::string& path, std::string& contents,
                                                          std::string& error) {
    contents.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = ErrnoText();
        return ReadStatus::Failed;
    }
    char buffer[16384];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    if (failed) error = ErrnoText();
    std::fclose(file);
    return failed ? ReadStatus::Failed : ReadStatus::Ok;
}

bool StorageFileSystem::CreateFolder(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path)) return true;
    error = ec ? ec.message() : "not a folder";
    return false;
}

std::vector<std::string> StorageFileSystem::ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

bool StorageFileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool StorageFileSystem::Remove(const std::string& path, std::string& error) {
    if (std::remove(path.c_str()) == 0) return true;
    error = ErrnoText();
    return false;
}

std::FILE* StorageFileSystem::OpenForWrite(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) error = ErrnoText();
    return file;
}

bool StorageFileSystem::Write(std::FILE* file, std::string_view data, std::string& error) {
    if (data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size()) return true;
    error = ErrnoText();
    return false;
}

bool StorageFileSystem::Flush(std::FILE* file, std::string& error) {
    if (std::fflush(file) == 0) return true;
    error = ErrnoText();
    return false;
}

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
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = ErrnoText();
    return false;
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
    const int syncErrno = errno;
    close(fd);
    // Some file systems cannot sync a folder at all; nothing more can be done there.
    if (result == 0 || syncErrno == EINVAL || syncErrno == ENOTSUP) return true;
    error = std::strerror(syncErrno);
    return false;
#endif
}

std::optional<StorageFileSystem::Failure> StorageFileSystem::WriteAtomically(const std::string& folder,
                                                                             const std::string& path,
                                                                             const std::string& tempPath,
                                                                             std::string_view data) {
    std::string error;
    std::FILE* file = OpenForWrite(tempPath, error);
    if (!file) return Failure{Step::Open, error};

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
    if (!SyncFolder(folder, error)) return Failure{Step::SyncFolder, error};
    return std::nullopt;
}

}  // namespace engine
