/*
 * Loads a figure document on the first request for its path and hands the same shared data to
 * later requests. Load looks in the entries, then resolves the file name, reads the text through
 * the installed reader and passes it to SkeletonLoader. Root, reader and entries live in one
 * static state; a world reset empties the entries and leaves the other two.
 */
#include "platform/skeleton/SkeletonDataCache.h"

#include "platform/object/EngineSystems.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace engine {
namespace {

std::optional<std::string> ReadFromDisk(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CacheState {
    std::string root = "assets";
    SkeletonDataCache::TextReader reader = ReadFromDisk;
    // A failed load stays cached as null, so two hundred figures of a broken file log one line.
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> entries;
};

CacheState& State() {
    static CacheState state;
    return state;
}

}  // namespace

void InstallSkeletonDataCache(World& world) {
    world.AddResetHandler([] { State().entries.clear(); });
}

// With the root "assets", "a/b" becomes "assets/a/b.json" and "/a/b" becomes "/a/b.json". The size
// test keeps the subtraction from wrapping round on a path shorter than ".json".
std::string SkeletonDataCache::ResolveFile(std::string_view path) {
    std::string file(path);
    const bool hasExtension = file.size() >= 5 && file.compare(file.size() - 5, 5, ".json") == 0;
    if (!hasExtension) file += ".json";
    if (!file.empty() && file.front() == '/') return file;
    const std::string& root = State().root;
    return root.empty() ? file : root + "/" + file;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::Load(std::string_view path) {
    CacheState& state = State();
    if (const auto it = state.entries.find(path); it != state.entries.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (path.empty()) {
        Log::Error("[SkeletonDataCache::Load] A figure names no data file");
    } else {
        const std::string file = ResolveFile(path);
        if (const std::optional<std::string> text = state.reader(file)) {
            data = SkeletonLoader::LoadFromText(*text, std::string(path));
        } else {
            Log::Error("[SkeletonDataCache::Load] Cannot read figure file {0} ({1})", path, file);
        }
    }
    // The key is the path as given, not the resolved file, so "a" and "a.json" are two entries
    // with separate data and separate skins. A cached null is tried again only after Clear or Put.
    state.entries.emplace(std::string(path), data);
    return data;
}

void SkeletonDataCache::Put(std::string_view path, std::shared_ptr<const SkeletonData> data) {
    State().entries[std::string(path)] = std::move(data);
}

void SkeletonDataCache::SetAssetRoot(std::string root) { State().root = std::move(root); }

const std::string& SkeletonDataCache::assetRoot() { return State().root; }

// An empty function brings back reading from disk.
void SkeletonDataCache::SetTextReader(TextReader reader) { State().reader = reader ? std::move(reader) : ReadFromDisk; }

void SkeletonDataCache::Clear() { State().entries.clear(); }

}  // namespace engine
