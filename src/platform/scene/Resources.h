#pragma once
// Resources by path: text resources under data/ ("config/rooms" is data/config/rooms.json),
// templates under assets/ ("Prefabs/Items/x" is assets/Prefabs/Items/x.json) and scene documents
// (assets/scenes/<name>.json). Parsed templates are cached and shared until UnloadUnusedAssets
// finds that no live instance and no caller holds them any more.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/FieldCodecFwd.h"

namespace engine {

class GameObject;

// A parsed template document, shared by everything instantiated from it.
class Template {
public:
    Template(std::string path, std::string file, std::shared_ptr<const nlohmann::json> document);

    const std::string& path() const { return _path; }  // "Prefabs/Items/Badge"
    const std::string& file() const { return _file; }  // "Prefabs/Items/Badge.json", for messages
    const nlohmann::json& document() const { return *_document; }

private:
    std::string _path;
    std::string _file;
    std::shared_ptr<const nlohmann::json> _document;
};

using TemplateHandle = std::shared_ptr<const Template>;

// A template as a field of a scene document: its path, "Prefabs/Items/Badge", or null for none.
template <>
struct FieldCodec<TemplateHandle> {
    static bool Read(const FieldValue& value, TemplateHandle& out, FieldReadContext& ctx);
};

class Resources {
public:
    // Folders that hold data/ and assets/ content; by default beside the executable.
    static void SetRoots(std::string dataRoot, std::string assetsRoot);
    static void UseDefaultRoots();
    static const std::string& dataRoot();
    static const std::string& assetsRoot();

    // The text of "config/rooms" (data/config/rooms.json); nothing, with a log line, when missing.
    static std::optional<std::string> LoadText(std::string_view path);

    // The parsed template "Prefabs/Items/x"; null, with a log line, when missing or malformed.
    static TemplateHandle LoadTemplate(std::string_view path);
    // As LoadTemplate, but a missing file is not logged: `missing` tells the caller instead.
    static TemplateHandle FindTemplate(std::string_view path, bool* missing = nullptr);

    // The document of scene "Station" (assets/scenes/Station.json, or the first of the extra scene
    // folders that holds one); nothing when there is none.
    static std::optional<std::string> LoadSceneText(std::string_view sceneName);
    static bool SceneExists(std::string_view sceneName);
    // "scenes/Station.json": how messages name a scene's document.
    static std::string SceneFile(std::string_view sceneName);
    // A folder of scene documents searched before assets/scenes (tools with scenes of their own).
    static void AddSceneFolder(std::string folder);
    static void ClearSceneFolders();

    // Drops cached templates that no live instance and no outside handle refers to; returns how many.
    static std::size_t UnloadUnusedAssets();
    static bool IsTemplateCached(std::string_view path);
    static std::size_t cachedTemplateCount();

    // Instances keep their template alive; the loader and Instantiate record them.
    static void TrackInstance(const GameObject* root, TemplateHandle handle);
    static TemplateHandle TemplateOf(const GameObject* root);
};

}  // namespace engine
