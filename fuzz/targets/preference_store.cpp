// The preference store file as the store reads it at start: whatever it holds, the store opens,
// and what it then saves reads back to the same entries.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageFileSystem.h"

namespace {

// The real file system without the syncs to disk, which would only slow the run.
class UnsyncedFileSystem : public engine::StorageFileSystem {
public:
    bool Sync(std::FILE*, std::string&) override { return true; }
    bool SyncFolder(const std::string&, std::string&) override { return true; }
};

std::filesystem::path Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kelvaro-fuzz-store-" + std::to_string(getpid()));
    return folder;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    (void)Folder();  // made before the clean-up is registered, so that it outlives it
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = Folder();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / engine::PreferenceStore::FILE_NAME;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    UnsyncedFileSystem fs;
    engine::PreferenceStore store(fs);
    store.Open(folder.string());
    for (const std::string& key : store.Keys()) (void)store.Get(key);
    if (!store.isPersistent()) return 0;

    // Saved and opened again, the store holds the same entries.
    store.Set("fuzz.touched", "1");
    if (!store.Flush()) kelvaro_fuzz::Broken("a store in a writable folder could not be saved");
    engine::PreferenceStore again(fs);
    again.Open(folder.string());
    if (again.Keys() != store.Keys()) kelvaro_fuzz::Broken("the saved store reads back other keys", ReadAll(file));
    for (const std::string& key : store.Keys()) {
        if (again.Get(key) != store.Get(key)) kelvaro_fuzz::Broken("the saved store reads back another value", key);
    }
    return 0;
}
