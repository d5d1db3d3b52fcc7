#pragma once
// AsyncOperation: a scene load or unload in progress, shared by the SceneManager and whoever
// waits for it. Progress reaches 0.98 when a load is ready to activate and 1 when it is done.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/object/Object.h"
#include "platform/object/Signal.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Additive, Single };

class AsyncOperation {
public:
    // While false, a load stops at progress 0.98 and holds back the loads queued after it.
    bool allowSceneActivation = true;

    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // False when the scene did not exist, could not be read, or was not loaded (unloads).
    bool succeeded() const { return _succeeded; }
    const std::string& sceneName() const { return _sceneName; }
    bool isUnload() const { return _kind == Kind::Unload; }

    // Called once when the operation completes; at once when it already has. With an owner, the
    // handler is dropped if the owner dies first.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);
    void OnCompleted(const Object* owner, std::function<void(AsyncOperation&)> handler);

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };
    enum class Stage { Queued, Ready };

    AsyncOperation(Kind kind, std::string sceneName, LoadSceneMode mode)
        : _kind(kind), _mode(mode), _sceneName(std::move(sceneName)) {}
    void Complete(bool succeeded);

    Kind _kind;
    LoadSceneMode _mode;
    std::string _sceneName;
    Stage _stage = Stage::Queued;
    float _progress = 0.0f;
    bool _done = false;
    bool _succeeded = false;
    std::shared_ptr<const nlohmann::json> _document;  // the parsed scene, from reading to activation
    Scene* _scene = nullptr;                          // an unload's scene, when given by pointer
    Signal<AsyncOperation&> _completed;
};

using AsyncOperationHandle = std::shared_ptr<AsyncOperation>;

}  // namespace engine
