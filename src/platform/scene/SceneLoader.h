#pragma once
// SceneLoader: turns scene and template documents into game objects. Every field is set and every
// reference resolved for the whole tree before any Awake or OnEnable runs. Faults in a document are
// logged one line each (file, object path, field) and skip what they spoil; the rest loads.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Resources.h"

namespace engine {

class GameObject;
class Transform;

class SceneLoader {
public:
    // A document's text parsed (comments allowed); null after one log line naming `file`.
    static std::shared_ptr<const nlohmann::json> Parse(std::string_view text, std::string_view file);

    // The document's root objects, under `parent` or at the root of the world's creation scene,
    // complete but not yet awake. Call Wake once the caller is ready for the life cycle.
    static std::vector<GameObject*> Build(const nlohmann::json& document, std::string_view file,
                                          Transform* parent = nullptr);
    // Awake and OnEnable down each tree, parents before children, in document order.
    static void Wake(const std::vector<GameObject*>& roots);

    // Build and Wake.
    static std::vector<GameObject*> Load(const nlohmann::json& document, std::string_view file,
                                         Transform* parent = nullptr);
    static std::vector<GameObject*> LoadText(std::string_view text, std::string_view file,
                                             Transform* parent = nullptr);

    // One instance of a template (its single root object), not yet awake; null when it has none.
    static GameObject* BuildTemplate(const TemplateHandle& handle, Transform* parent = nullptr);
};

}  // namespace engine
