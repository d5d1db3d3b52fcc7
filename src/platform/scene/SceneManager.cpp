/*
 * Keeps the loaded scenes and a queue of load and unload operations in one process-wide state.
 * Public calls append an operation and hand back its handle; the scene-operations phase walks the
 * queue, where a load goes from queued to ready to done and an unload is carried out in one go.
 * Activation builds the objects while the world's creation scene points at the new scene, then
 * wakes them, then completes the operation. A finished operation stays in the queue until the walk
 * ends.
 */
#include "platform/scene/SceneManager.h"

#include "platform/object/EngineSystems.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneLoader.h"

namespace engine {
namespace {

constexpr float READY_PROGRESS = 0.98f;

struct SceneState {
    std::vector<std::unique_ptr<Scene>> loaded;
    // Unloaded scenes stay allocated until World::Reset, so that a pointer held elsewhere reads
    // as "not loaded" instead of dangling.
    std::vector<std::unique_ptr<Scene>> ended;
    Scene* active = nullptr;
    std::vector<AsyncOperationHandle> queue;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// The active scene and the world's creation scene change together here, so that objects created
// without a parent land in the active scene. Activate parts the two for the length of a build.
void SetActive(Scene* scene) {
    State().active = scene;
    World::Get().SetCreationScene(scene);
}

}  // namespace

void InstallResources(World& world);

void InstallScenes(World& world) {
    world.AddPhaseHandler(FramePhase::SceneOperations, [] { SceneManager::ProcessOperations(); });
    // A reset frees the ended scenes too, so a Scene pointer taken before it must not be used
    // afterwards.
    world.AddResetHandler([] {
        SceneState& s = State();
        s.queue.clear();
        s.loaded.clear();
        s.ended.clear();
        s.active = nullptr;
    });
    InstallResources(world);
}

// On a finished operation the handler runs at once, inside this call, because the Raise it would
// wait for has already passed.
void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (_done) handler(*this);
    else _completed.Subscribe(std::move(handler));
}

void AsyncOperation::OnCompleted(const Object* owner, std::function<void(AsyncOperation&)> handler) {
    if (_done) handler(*this);
    else _completed.Subscribe(owner, std::move(handler));
}

void AsyncOperation::Complete(bool succeeded) {
    if (_done) return;
    // The results are final before Raise, since handlers read them. With _done set, an OnCompleted
    // call made inside a handler runs at once instead of joining the list that Clear is about to
    // empty. Failure also ends at progress 1; only _succeeded tells the outcomes apart.
    _done = true;
    _succeeded = succeeded;
    _progress = 1.0f;
    _document.reset();
    _completed.Raise(*this);
    _completed.Clear();
}

AsyncOperationHandle SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    AsyncOperationHandle op(new AsyncOperation(AsyncOperation::Kind::Load, std::string(name), mode));
    State().queue.push_back(op);
    return op;
}

AsyncOperationHandle SceneManager::UnloadSceneAsync(std::string_view name) {
    AsyncOperationHandle op(
        new AsyncOperation(AsyncOperation::Kind::Unload, std::string(name), LoadSceneMode::Additive));
    State().queue.push_back(op);
    return op;
}

AsyncOperationHandle SceneManager::UnloadSceneAsync(Scene* scene) {
    AsyncOperationHandle op = UnloadSceneAsync(scene ? std::string_view(scene->name()) : std::string_view());
    // Set after queueing, which works because the queue is not processed inside this call. The
    // pointer picks out the exact scene when two loaded scenes share a name.
    op->_scene = scene;
    return op;
}

void SceneManager::ProcessOperations() {
    SceneState& s = State();
    // Operations started by a completion handler wait for the next frame.
    const std::size_t count = s.queue.size();
    bool activationHeld = false;
    // A completion handler may reset the world, which empties the queue.
    for (std::size_t i = 0; i < count && i < s.queue.size(); ++i) {
        // Indexing and a copied handle, because a handler may append to the queue and move its
        // storage while this operation is still in use.
        AsyncOperationHandle op = s.queue[i];
        if (op->_done) continue;
        if (op->_kind == AsyncOperation::Kind::Unload) {
            Unload(*op);
            continue;
        }
        if (op->_stage == AsyncOperation::Stage::Queued) {
            const std::string file = Resources::SceneFile(op->_sceneName);
            const auto text = Resources::LoadSceneText(op->_sceneName);
            if (!text) {
                Log::Error("[SceneManager] Scene \"{0}\" does not exist ({1})", op->_sceneName, file);
                op->Complete(false);
                continue;
            }
            op->_document = SceneLoader::Parse(*text, file);
            if (!op->_document) {
                op->Complete(false);
                continue;
            }
            op->_stage = AsyncOperation::Stage::Ready;
            op->_progress = READY_PROGRESS;
            continue;
        }
        // One held load holds back the ready loads behind it, which keeps activation in request
        // order. With A held and B behind it, B is still read and parsed but waits at 0.98 until A
        // activates. Unloads are not held.
        if (activationHeld || !op->allowSceneActivation) {
            activationHeld = true;
            continue;
        }
        Activate(*op);
    }
    s.queue.erase(std::remove_if(s.queue.begin(), s.queue.end(), [](const auto& op) { return op->_done; }),
                  s.queue.end());
}

void SceneManager::EndScene(Scene* scene) {
    SceneState& s = State();
    // Handles instead of pointers, because destroying one root may take another with it; a handle
    // whose object is gone resolves to null and is skipped.
    std::vector<Handle> roots;
    for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root->handle());
    World& world = World::Get();
    for (Handle h : roots) {
        if (auto* g = static_cast<GameObject*>(ObjectTable::Resolve(h))) world.DestroyImmediate(g);
    }
    scene->_loaded = false;
    const auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [scene](const auto& p) { return p.get() == scene; });
    if (it != s.loaded.end()) {
        s.ended.push_back(std::move(*it));
        s.loaded.erase(it);
    }
    // The longest-loaded remaining scene takes over; with none left, the creation scene becomes
    // null as well.
    if (s.active == scene) SetActive(s.loaded.empty() ? nullptr : s.loaded.front().get());
}

void SceneManager::Activate(AsyncOperation& op) {
    SceneState& s = State();
    if (op._mode == LoadSceneMode::Single) {
        // Copied first, because EndScene erases from s.loaded.
        std::vector<Scene*> old;
        for (const auto& scene : s.loaded) old.push_back(scene.get());
        for (Scene* scene : old) EndScene(scene);
        // Unloads waiting for those scenes have nothing left to do.
        for (const auto& pending : s.queue) {
            if (pending->_kind != AsyncOperation::Kind::Unload || pending->_done) continue;
            const bool wasOld = std::find(old.begin(), old.end(), pending->_scene) != old.end();
            const bool byName = !pending->_scene && !GetSceneByName(pending->_sceneName);
            if (wasOld || byName) pending->Complete(true);
        }
    }
    s.loaded.push_back(std::unique_ptr<Scene>(new Scene(op._sceneName)));
    Scene* scene = s.loaded.back().get();
    World& world = World::Get();
    // Build puts root objects into the creation scene, so it is switched for the build; SetActive
    // below points it back. Adding B while A is active puts B's objects in B, and later ones in A
    // again. With no active scene, the new one becomes active.
    world.SetCreationScene(scene);
    const std::vector<GameObject*> roots = SceneLoader::Build(*op._document, Resources::SceneFile(op._sceneName));
    SetActive(s.active ? s.active : scene);
    // Set before Wake, so that Awake and OnEnable already find their scene marked as loaded.
    scene->_loaded = true;
    SceneLoader::Wake(roots);
    op.Complete(true);
}

void SceneManager::Unload(AsyncOperation& op) {
    SceneState& s = State();
    // A given pointer is matched by identity: if that scene ended while the unload waited, the
    // operation fails, even when another scene of the same name is loaded.
    Scene* scene = op._scene;
    if (!scene) scene = GetSceneByName(op._sceneName);
    const bool loaded = scene && std::any_of(s.loaded.begin(), s.loaded.end(), [scene](const auto& p) { return p.get() == scene; });
    if (!loaded) {
        Log::Error("[SceneManager] Cannot unload scene \"{0}\": it is not loaded", op._sceneName);
        op.Complete(false);
        return;
    }
    EndScene(scene);
    op.Complete(true);
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    std::vector<Scene*> out;
    for (const auto& scene : State().loaded) out.push_back(scene.get());
    return out;
}

std::size_t SceneManager::sceneCount() { return State().loaded.size(); }

Scene* SceneManager::GetSceneAt(std::size_t index) {
    const auto& loaded = State().loaded;
    return index < loaded.size() ? loaded[index].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : State().loaded) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::GetActiveScene() { return State().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    SetActive(scene);
    return true;
}

Scene* SceneManager::SceneOf(const GameObject* object) { return object ? object->scene() : nullptr; }

// Still true inside the completion handler of the last operation, which leaves the queue only
// after the walk. A load held by allowSceneActivation counts too.
bool SceneManager::HasPendingOperations() { return !State().queue.empty(); }

// Walks the objects of the whole world, so the cost grows with the world and not with the scene.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : World::Get().objects()) {
        if (g->scene() == this && !g->transform()->parent() && !g->IsBeingDestroyed()) out.push_back(g);
    }
    return out;
}

}  // namespace engine
