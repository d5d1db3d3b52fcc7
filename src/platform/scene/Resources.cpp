/*
 * Finds and reads text, template and scene files, and keeps parsed templates in a cache shared by
 * all callers. The state sits in one ResourceState, whose data and assets roots are worked out on
 * first need unless SetRoots gave them. TrackInstance notes which template an object came from;
 * that record holds a handle, so UnloadUnusedAssets releases a template only when no living
 * instance and no other holder is left.
 */
#include "platform/scene/Resources.h"

#include "platform/object/EngineSystems.h"
#include "platform/scene/FieldCodec.h"

#include <SDL.h>

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/scene/SceneLoader.h"

namespace engine {
namespace {

struct ResourceState {
    std::string dataRoot;
    std::string assetsRoot;
    bool rootsSet = false;
    std::vector<std::string> sceneFolders;
    std::map<std::string, TemplateHandle, std::less<>> templates;
    // Keeps the full handle beside the packed key, because Resolve needs it to tell whether the
    // object still lives.
    std::unordered_map<std::uint64_t, std::pair<Handle, TemplateHandle>> instances;
    std::size_t pruneAt = 64;
};

// Index in the upper half, generation in the lower: index 2 with generation 5 gives 0x200000005.
// An object that reuses a slot under a new generation thus gets a key of its own.
std::uint64_t Key(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }

void PruneDeadInstances(ResourceState& s) {
    for (auto it = s.instances.begin(); it != s.instances.end();) {
        if (ObjectTable::Resolve(it->second.first) == nullptr) it = s.instances.erase(it);
        else ++it;
    }
    // The next cleanup waits until the map has doubled, so that its cost spreads over many
    // insertions: 100 survivors set the mark at 200, 10 leave it at 64.
    s.pruneAt = std::max<std::size_t>(64, s.instances.size() * 2);
}

ResourceState& State() {
    static ResourceState state;
    return state;
}

void EnsureRoots() {
    ResourceState& s = State();
    if (s.rootsSet) return;
    std::string base;
    // SDL's path ends with a separator and must be freed with SDL_free. Where SDL gives none, the
    // roots are relative to the working directory.
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    s.dataRoot = base + "data";
    s.assetsRoot = base + "assets";
    s.rootsSet = true;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty text, not nothing.
    return text.str();
}

std::string WithExtension(std::string_view path) {
    std::string p(path);
    // The length test keeps size() - 5 from wrapping around on short names. "Prefabs/Door" becomes
    // "Prefabs/Door.json"; a name that already ends so stays as it is.
    if (p.size() < 5 || p.compare(p.size() - 5, 5, ".json") != 0) p += ".json";
    return p;
}

}  // namespace

// World::Reset empties the cache, so that tests start from nothing.
void InstallResources(World& world) {
    world.AddResetHandler([] {
        // Roots and scene folders are kept.
        State().templates.clear();
        State().instances.clear();
    });
}

bool FieldCodec<TemplateHandle>::Read(const FieldValue& value, TemplateHandle& out, FieldReadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return true;
    }
    if (!value.IsString()) return ctx.Fail("expected a template path \"Prefabs/...\"");
    bool missing = false;
    TemplateHandle handle = Resources::FindTemplate(value.AsString(), &missing);
    if (!handle) {
        return ctx.Fail(missing ? "missing prefab \"" + value.AsString() + "\""
                                : "prefab \"" + value.AsString() + "\" could not be read");
    }
    out = std::move(handle);
    return true;
}

Template::Template(std::string path, std::string file, std::shared_ptr<const nlohmann::json> document)
    : _path(std::move(path)), _file(std::move(file)), _document(std::move(document)) {}

void Resources::SetRoots(std::string dataRoot, std::string assetsRoot) {
    ResourceState& s = State();
    s.dataRoot = std::move(dataRoot);
    s.assetsRoot = std::move(assetsRoot);
    s.rootsSet = true;
}

// The next call of dataRoot or assetsRoot works the roots out anew.
void Resources::UseDefaultRoots() { State().rootsSet = false; }

const std::string& Resources::dataRoot() {
    EnsureRoots();
    return State().dataRoot;
}

const std::string& Resources::assetsRoot() {
    EnsureRoots();
    return State().assetsRoot;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::string file = WithExtension(path);
    auto text = ReadFile(dataRoot() + "/" + file);
    if (!text) Log::Error("[Resources] text resource \"{0}\" not found (data/{1})", path, file);
    return text;
}

TemplateHandle Resources::FindTemplate(std::string_view path, bool* missing) {
    if (missing) *missing = false;
    ResourceState& s = State();
    if (const auto it = s.templates.find(path); it != s.templates.end()) return it->second;
    const std::string file = WithExtension(path);
    auto text = ReadFile(assetsRoot() + "/" + file);
    if (!text) {
        if (missing) *missing = true;
        return nullptr;
    }
    auto document = SceneLoader::Parse(*text, file);
    // `missing` stays false here, which tells a file that failed to parse from one that is not
    // there. Failures are not cached, so the next call reads the file again.
    if (!document) return nullptr;
    auto handle = std::make_shared<const Template>(std::string(path), file, std::move(document));
    s.templates.emplace(std::string(path), handle);
    return handle;
}

TemplateHandle Resources::LoadTemplate(std::string_view path) {
    bool missing = false;
    TemplateHandle handle = FindTemplate(path, &missing);
    if (missing) Log::Error("[Resources] template \"{0}\" not found ({1})", path, WithExtension(path));
    return handle;
}

namespace {

// Where scene `sceneName` is read from: the first extra scene folder that holds it, else assets/scenes.
std::string ScenePath(std::string_view sceneName) {
    for (const std::string& folder : State().sceneFolders) {
        // Extra folders hold scene files directly, without the "scenes/" part that SceneFile adds
        // under the assets root.
        std::string path = folder + "/" + WithExtension(sceneName);
        if (std::ifstream(path, std::ios::binary)) return path;
    }
    return Resources::assetsRoot() + "/" + Resources::SceneFile(sceneName);
}

}  // namespace

std::optional<std::string> Resources::LoadSceneText(std::string_view sceneName) {
    return ReadFile(ScenePath(sceneName));
}

bool Resources::SceneExists(std::string_view sceneName) {
    // An empty name would ask for a file called ".json", and ".." could lead out of the scene
    // folders.
    if (sceneName.empty() || sceneName.find("..") != std::string_view::npos) return false;
    // Opened, not read: the scene manager reads it when it loads.
    return static_cast<bool>(std::ifstream(ScenePath(sceneName), std::ios::binary));
}

void Resources::AddSceneFolder(std::string folder) { State().sceneFolders.push_back(std::move(folder)); }

void Resources::ClearSceneFolders() { State().sceneFolders.clear(); }

std::string Resources::SceneFile(std::string_view sceneName) { return "scenes/" + WithExtension(sceneName); }

std::size_t Resources::UnloadUnusedAssets() {
    ResourceState& s = State();
    // Must come first: a dead instance still holds a handle, so its template would count at least
    // 2 uses and stay.
    PruneDeadInstances(s);
    std::size_t released = 0;
    for (auto it = s.templates.begin(); it != s.templates.end();) {
        // The cache's own handle is the only one left.
        if (it->second.use_count() == 1) {
            it = s.templates.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

bool Resources::IsTemplateCached(std::string_view path) { return State().templates.count(path) > 0; }

std::size_t Resources::cachedTemplateCount() { return State().templates.size(); }

void Resources::TrackInstance(const GameObject* root, TemplateHandle handle) {
    if (!root || !handle) return;
    ResourceState& s = State();
    s.instances[Key(root->handle())] = {root->handle(), std::move(handle)};
    // Entries of destroyed objects stay until a prune, so the map cleans itself up as it grows.
    if (s.instances.size() >= s.pruneAt) PruneDeadInstances(s);
}

TemplateHandle Resources::TemplateOf(const GameObject* root) {
    if (!root) return nullptr;
    const ResourceState& s = State();
    const auto it = s.instances.find(Key(root->handle()));
    return it == s.instances.end() ? nullptr : it->second.second;
}

}  // namespace engine
