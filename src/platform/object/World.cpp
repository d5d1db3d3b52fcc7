/*
 * Owns the game objects and drives their life cycle and the frame. RunFrame fixes the order of
 * input, starts, fixed steps, updates, phases and destruction. Enabling a component wakes it,
 * calls OnEnable and queues its Start, which RunStarts runs later, before the component's first
 * update hook. Destroy requests only mark and queue; FlushDestroys carries them out near the end
 * of the frame. Hook lists are edited by writing null into a slot and compacted when no loop is
 * running over them, so callbacks may destroy components during a pass.
 */
#include "platform/object/World.h"

#include <algorithm>

#include "platform/object/EngineSystems.h"
#include "platform/time/Time.h"

namespace engine {
namespace {
constexpr int MAX_FIXED_STEPS_PER_FRAME = 5;
// The position here is the list number used for _hooks, _hookSlot and _iterating, and must agree
// with the switch in RunHooks.
constexpr std::uint32_t HOOK_BITS[3] = {Component::HOOK_UPDATE, Component::HOOK_LATE_UPDATE,
                                        Component::HOOK_FIXED_UPDATE};
}  // namespace

World& World::Get() {
    // Installing happens after the static is built, because calling Get again during its
    // construction would be undefined behaviour.
    static World world;
    // Flagged before installing: the subsystems' install functions reach the world through Get.
    if (!world._systemsInstalled) {
        world._systemsInstalled = true;
        InstallEngineSystems(world);
    }
    return world;
}

void World::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    _phaseHandlers[static_cast<int>(phase)].push_back(std::move(handler));
}

void World::AddResetHandler(std::function<void()> handler) { _resetHandlers.push_back(std::move(handler)); }

void World::AddDeactivationListener(std::function<void(GameObject*)> listener) {
    _deactivationListeners.push_back(std::move(listener));
}

void World::AddDestroyListener(std::function<void(Component*)> listener) {
    _destroyListeners.push_back(std::move(listener));
}

void World::NotifyDestroyed(Component* component) {
    for (std::size_t i = 0; i < _destroyListeners.size(); ++i) _destroyListeners[i](component);
}

void World::RunPhase(FramePhase phase) {
    const auto& handlers = _phaseHandlers[static_cast<int>(phase)];
    for (std::size_t i = 0; i < handlers.size(); ++i) handlers[i]();
}

void World::RunFrame(float deltaTime) {
    Time::BeginFrame(deltaTime);
    RunPhase(FramePhase::Input);
    RunStarts();

    _fixedAccumulator += Time::deltaTime();
    int steps = 0;
    // Runs whole steps and carries the rest over: time worth 2.5 steps runs two and leaves half a
    // step for the next frame.
    while (_fixedAccumulator >= Time::FIXED_DELTA_TIME && steps < MAX_FIXED_STEPS_PER_FRAME) {
        Time::BeginFixedStep();
        RunHooks(2);
        RunPhase(FramePhase::FixedStep);
        Time::EndFixedStep();
        _fixedAccumulator -= Time::FIXED_DELTA_TIME;
        ++steps;
    }
    // After a long stall the game does not try to catch up on physics it never showed.
    if (steps == MAX_FIXED_STEPS_PER_FRAME) _fixedAccumulator = 0.0f;

    // A second pass, so that components enabled during the fixed steps get Start before this
    // frame's Update.
    RunStarts();
    RunHooks(0);
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunHooks(1);
    RunPhase(FramePhase::Skeletons);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    // Runs after rendering and the end-of-frame handlers, so these still find the doomed objects
    // in memory, while scene operations begin with them gone.
    FlushDestroys();
    RunPhase(FramePhase::SceneOperations);
}

void World::RunHooks(int list) {
    auto& hooks = _hooks[list];
    ++_iterating[list];
    // The size is read anew each time since a hook may add components. A new one is skipped until
    // RunStarts has started it.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        Component* c = hooks[i];
        if (!c || !c->_started || !c->isActiveAndEnabled()) continue;
        switch (list) {
            case 0: c->Update(); break;
            case 1: c->LateUpdate(); break;
            default: c->FixedUpdate(); break;
        }
    }
    --_iterating[list];
    CompactHooks(list);
}

// Closes the gaps while keeping call order: [A, null, B] becomes [A, B] and B's slot changes from
// 2 to 1. The slots must follow, because destruction uses them to find the entry to null. During a
// pass nothing moves, or the running loop would skip components.
void World::CompactHooks(int list) {
    if (!_hooksDirty[list] || _iterating[list] > 0) return;
    auto& hooks = _hooks[list];
    std::size_t out = 0;
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (!hooks[i]) continue;
        hooks[i]->_hookSlot[list] = static_cast<std::int32_t>(out);
        hooks[out++] = hooks[i];
    }
    hooks.resize(out);
    _hooksDirty[list] = false;
}

void World::RegisterHooks(Component* component) {
    for (int list = 0; list < 3; ++list) {
        if (!(component->_hookMask & HOOK_BITS[list])) continue;
        component->_hookSlot[list] = static_cast<std::int32_t>(_hooks[list].size());
        _hooks[list].push_back(component);
    }
}

// Takes ownership of the raw pointer. _objects and _owned run in parallel, and _worldIndex is the
// object's place in both.
void World::Adopt(GameObject* object) {
    object->_worldIndex = _objects.size();
    _objects.push_back(object);
    _owned.emplace_back(object);
}

void World::Awaken(Component* component) {
    if (component->_awoken) return;
    // Set before the call, so that an Enable made from inside Awake does not run Awake again.
    component->_awoken = true;
    component->Awake();
}

// Does nothing until the component is enabled, its object is active in the hierarchy and no longer
// suspended, so callers may offer any component. Start is queued rather than called, and a
// component that has already started is not queued again when it is re-enabled.
void World::Enable(Component* component) {
    if (component->_enabledCalled || !component->_enabled || component->IsBeingDestroyed()) return;
    GameObject* g = component->_gameObject;
    if (!g || !g->_activeInHierarchy || g->_suspended) return;
    Awaken(component);
    // Awake may have switched the object off or disabled the component.
    if (!g->_activeInHierarchy || !component->_enabled || component->_enabledCalled) return;
    component->_enabledCalled = true;
    component->OnEnable();
    if (!component->_started && !component->_startQueued) {
        component->_startQueued = true;
        _startQueue.push_back(component->handle());
    }
}

// Pairs each OnDisable with an earlier OnEnable. The flag drops first, so a nested call returns at
// once.
void World::Disable(Component* component) {
    if (!component->_enabledCalled) return;
    component->_enabledCalled = false;
    component->OnDisable();
}

void World::NotifyDeactivated(GameObject* object) {
    for (std::size_t i = 0; i < _deactivationListeners.size(); ++i) _deactivationListeners[i](object);
}

void World::RunStarts() {
    // Starts queued by another Start run in the same pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(_startQueue[i]));
        if (!c) continue;
        // Cleared even when Start is skipped below, so that a component switched off before its
        // turn can be queued again by a later Enable.
        c->_startQueued = false;
        if (c->_started || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        c->Start();
    }
    _startQueue.clear();
}

// Marks at once but frees nothing. Lookups such as GetComponent skip marked components from here
// on, and a second request for the same object is ignored.
void World::QueueDestroy(Object* object) {
    if (!object || object->_beingDestroyed) return;
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        // The whole subtree reads as being destroyed from now on.
        std::vector<GameObject*> stack{g};
        while (!stack.empty()) {
            GameObject* current = stack.back();
            stack.pop_back();
            current->_beingDestroyed = true;
            for (auto& c : current->_components) c->_beingDestroyed = true;
            for (Transform* child : current->_transform->children()) stack.push_back(child->gameObject());
        }
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;  // a transform goes only with its object
        c->_beingDestroyed = true;
    }
    // Only the top object is queued; its descendants are destroyed along with it.
    _destroyQueue.push_back(object->handle());
}

void World::FlushDestroys() {
    // OnDestroy may destroy further objects; they go in the same flush.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        Object* object = ObjectTable::Resolve(_destroyQueue[i]);
        // An earlier entry may have taken this object with it.
        if (!object) continue;
        if (auto* g = dynamic_cast<GameObject*>(object)) {
            DestroyImmediate(g);
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            DestroyComponentNow(c);
        }
    }
    _destroyQueue.clear();
    for (int list = 0; list < 3; ++list) CompactHooks(list);
}

// The order matters: OnDisable, then OnDestroy for a component that was awake, then the listeners,
// all while the component is still attached and allocated.
void World::DestroyComponentNow(Component* component) {
    GameObject* g = component->_gameObject;
    component->_beingDestroyed = true;
    Disable(component);
    if (component->_awoken) component->OnDestroy();
    NotifyDestroyed(component);
    for (int list = 0; list < 3; ++list) {
        if (component->_hookSlot[list] >= 0) {
            // Nulled rather than erased, as RunHooks may be in the middle of this list.
            _hooks[list][static_cast<std::size_t>(component->_hookSlot[list])] = nullptr;
            _hooksDirty[list] = true;
        }
    }
    auto& comps = g->_components;
    const auto it = std::find_if(comps.begin(), comps.end(), [component](const auto& p) { return p.get() == component; });
    if (it != comps.end()) {
        // Moved out first, so the destructor runs at the end of this block, when the vector no
        // longer holds an empty entry.
        std::unique_ptr<Component> doomed = std::move(*it);
        comps.erase(it);
    }
}

void World::DestroyImmediate(GameObject* object) {
    if (!object) return;
    object->_beingDestroyed = true;
    const bool wasActive = object->_activeInHierarchy;
    if (wasActive) {
        // Switch the subtree off first, so OnDisable and routine ends come before OnDestroy.
        std::vector<GameObject*> stack{object};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Objects below an inactive one are inactive too, so the branch can be left out.
            if (!g->_activeInHierarchy) continue;
            g->_activeInHierarchy = false;
            for (auto& c : g->_components) Disable(c.get());
            NotifyDeactivated(g);
            for (Transform* child : g->_transform->children()) stack.push_back(child->gameObject());
        }
    }
    // Without this the surviving parent would keep a pointer to a freed child.
    object->_transform->DetachFromParent();
    DestroyTree(object);
}

// Calls OnDestroy from parent to child but frees memory from child to parent, so a parent's
// OnDestroy still finds its children. The caller must already have detached the object from its
// parent.
void World::DestroyTree(GameObject* object) {
    object->_beingDestroyed = true;
    for (auto& c : object->_components) {
        c->_beingDestroyed = true;
        if (c->_awoken) {
            // DestroyComponentNow tests the same flag, so clearing it keeps OnDestroy from running
            // twice.
            c->_awoken = false;
            c->OnDestroy();
        }
    }
    // Children go first; copy, because a child's destruction edits the list.
    const std::vector<Transform*> children = object->_transform->_children;
    for (Transform* child : children) {
        child->_parent = nullptr;
        DestroyTree(child->gameObject());
    }
    object->_transform->_children.clear();
    for (auto& c : object->_components) {
        NotifyDestroyed(c.get());
        for (int list = 0; list < 3; ++list) {
            if (c->_hookSlot[list] >= 0) {
                _hooks[list][static_cast<std::size_t>(c->_hookSlot[list])] = nullptr;
                c->_hookSlot[list] = -1;
                _hooksDirty[list] = true;
            }
        }
    }
    // Swap-remove from the object list; the unique_ptr frees the object (and its components).
    const std::size_t index = object->_worldIndex;
    // The index is taken only after the children are gone, since their removal may have moved this
    // object.
    const std::size_t last = _objects.size() - 1;
    std::unique_ptr<GameObject> doomed = std::move(_owned[index]);
    if (index != last) {
        // With five objects and index 1, the object at 4 moves to 1 and has its _worldIndex
        // corrected before the tail is dropped.
        _objects[index] = _objects[last];
        _owned[index] = std::move(_owned[last]);
        _objects[index]->_worldIndex = index;
    }
    _objects.pop_back();
    _owned.pop_back();
}

// Enable refuses suspended objects, so no Awake or OnEnable runs through it in this subtree until
// Resume.
void World::Suspend(GameObject* root) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->_suspended = true;
        for (Transform* child : g->_transform->children()) stack.push_back(child->gameObject());
    }
}

void World::Resume(GameObject* root) {
    // Pre-order, so a parent wakes before its children, as written in its document.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->_suspended = false;
        order.push_back(g);
        const auto& children = g->_transform->children();
        // Pushed in reverse because the stack pops the last one first: children A and B are
        // visited as A, then B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // The order is collected and each flag cleared before the first Enable, as Awake may change
    // the hierarchy that the walk depends on.
    for (GameObject* g : order) {
        if (g->IsBeingDestroyed() || !g->_activeInHierarchy) continue;
        // Indexed because Awake or OnEnable may add components and reallocate the vector.
        for (std::size_t i = 0; i < g->_components.size(); ++i) Enable(g->_components[i].get());
    }
}

void World::Reset() {
    // Roots first; destroying a root takes its subtree with it.
    while (!_objects.empty()) {
        GameObject* root = _objects.back();
        while (root->_transform->parent()) root = root->_transform->parent()->gameObject();
        DestroyImmediate(root);
    }
    // Emptied after the objects are gone, since their callbacks may have queued more work.
    _destroyQueue.clear();
    _startQueue.clear();
    for (int list = 0; list < 3; ++list) {
        _hooks[list].clear();
        _hooksDirty[list] = false;
    }
    _fixedAccumulator = 0.0f;
    _creationScene = nullptr;
    // Subsystems clear their own state once no objects remain. Phase handlers and listeners are
    // not removed here, so the world can be used again without another install.
    for (std::size_t i = 0; i < _resetHandlers.size(); ++i) _resetHandlers[i]();
    Time::Reset();
}

}  // namespace engine
