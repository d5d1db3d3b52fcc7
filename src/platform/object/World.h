#pragma once
// World: owns every game object, runs the life-cycle hooks and the frame in its fixed order:
// input → fixed steps → Update → routines → tweens → LateUpdate → skeletons → render →
// end-of-frame routines → destroys → scene operations.
// Subsystems (tweens, routines, physics, drawing, scenes) join the frame as phase handlers.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/GameObject.h"

namespace engine {

enum class FramePhase {
    Input,
    FixedStep,  // once per fixed step, after the components' FixedUpdate (physics, contacts)
    Routines,
    Tweens,
    Skeletons,
    Render,
    EndOfFrame,
    SceneOperations,
    Count
};

class World {
public:
    static World& Get();

    // One frame of `deltaTime` seconds of game time (the clock is read once, by the caller).
    void RunFrame(float deltaTime);

    void AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    // Called by Reset, after every object is gone: subsystems drop their own state.
    void AddResetHandler(std::function<void()> handler);
    // Told of every object that stops being active in the hierarchy (switched off or destroyed).
    void AddDeactivationListener(std::function<void(GameObject*)> listener);
    // Told of every component just before it is freed (after its OnDestroy).
    void AddDestroyListener(std::function<void(Component*)> listener);

    // Destroys every object at once and resets the subsystems (tests, shutdown).
    void Reset();

    // The scene that new root objects join; set by the scene manager.
    Scene* creationScene() const { return _creationScene; }
    void SetCreationScene(Scene* scene) { _creationScene = scene; }

    const std::vector<GameObject*>& objects() const { return _objects; }
    std::size_t objectCount() const { return _objects.size(); }

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* g : _objects) {
            if (g->IsBeingDestroyed() || (!includeInactive && !g->activeInHierarchy())) continue;
            for (const auto& c : g->components()) {
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) out.push_back(t);
            }
        }
        return out;
    }

    // Builds a tree without life-cycle calls, then wakes it in one pass (the scene loader).
    void Suspend(GameObject* root);
    void Resume(GameObject* root);

    // Immediate destruction, for the end of the frame, scene unloads and Reset.
    void DestroyImmediate(GameObject* object);

    // For the frame's order and the life-cycle rules; used by GameObject.
    void Adopt(GameObject* object);
    void QueueDestroy(Object* object);
    void RegisterHooks(Component* component);
    void Awaken(Component* component);
    void Enable(Component* component);
    void Disable(Component* component);
    void NotifyDeactivated(GameObject* object);
    void NotifyDestroyed(Component* component);
    void RunStarts();
    void FlushDestroys();

private:
    World() = default;
    void RunHooks(int list);
    void CompactHooks(int list);
    void DestroyComponentNow(Component* component);
    void DestroyTree(GameObject* object);
    void RunPhase(FramePhase phase);

    std::vector<GameObject*> _objects;
    std::vector<std::unique_ptr<GameObject>> _owned;  // parallel to _objects
    std::vector<Component*> _hooks[3];
    bool _hooksDirty[3] = {false, false, false};
    int _iterating[3] = {0, 0, 0};
    std::vector<Handle> _startQueue;  // handles: a component may die before its Start
    std::vector<Handle> _destroyQueue;
    std::vector<std::function<void()>> _phaseHandlers[static_cast<int>(FramePhase::Count)];
    std::vector<std::function<void()>> _resetHandlers;
    std::vector<std::function<void(GameObject*)>> _deactivationListeners;
    std::vector<std::function<void(Component*)>> _destroyListeners;
    Scene* _creationScene = nullptr;
    float _fixedAccumulator = 0.0f;
    bool _systemsInstalled = false;
};

}  // namespace engine
