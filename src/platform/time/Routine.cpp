#include "platform/time/Routine.h"

#include "platform/object/EngineSystems.h"

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"

namespace engine {

namespace detail {

// One started routine or delayed call. States are pooled and never move, so a coroutine's
// promise can point at its state; a generation tells a reused state from its earlier life.
// What the frame checks every pass lives in the scheduler's entry for it, not here.
struct RoutineState {
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    std::uint32_t entry = 0;  // its place in the scheduler's list of entries
    bool alive = false;
    bool running = false;   // its code or its predicate is on the call stack
    bool stopping = false;  // asked to end while running: it ends when control comes back
    bool ending = false;    // its frame is being destroyed
    RoutineKind kind = RoutineKind::Routine;
    std::function<bool()> predicate;
    Routine::Handle root;
    coro::coroutine_handle<> leaf;  // the innermost nested routine, the one to resume
    Ref<Component> owner;
    Handle object;
};

}  // namespace detail

using detail::RoutineKind;
using detail::RoutineState;
using detail::RoutineWaitKind;

class RoutineScheduler {
public:
    static void Install(World& world);
    static RoutineScheduler& Get() {
        // Never freed: a frame left at exit stays reachable instead of being torn down after
        // the objects its locals may point at.
        static RoutineScheduler* scheduler = new RoutineScheduler();
        return *scheduler;
    }

    RoutineHandle Start(Component* owner, Routine routine, RoutineKind kind);
    void Stop(RoutineHandle handle) {
        if (RoutineState* s = Lookup(handle)) End(s);
    }
    void StopAll(Component* owner, RoutineKind kind);
    bool IsRunning(RoutineHandle handle) const {
        const RoutineState* s = Lookup(handle);
        return s && !s->stopping;
    }
    void Suspend(RoutineState* s, coro::coroutine_handle<> leaf, RoutineWaitKind kind, float value,
                 std::function<bool()>& predicate);
    static bool IsStopping(const RoutineState* s) { return s->stopping || s->ending; }
    std::size_t liveCount() const { return _live; }

private:
    // Kept in one array so that a pass over routines that are not due touches nothing else.
    struct Entry {
        RoutineState* state = nullptr;  // null once the routine has ended
        Handle owner;
        std::int64_t frame = 0;     // frame in which the wait began
        std::uint64_t endPass = 0;  // EndOfFrame passes seen when the wait began
        float until = 0.0f;
        RoutineWaitKind wait = RoutineWaitKind::NextFrame;
        bool waiting = false;
    };

    RoutineScheduler();
    RoutineState* Lookup(RoutineHandle handle) const;
    RoutineState* Acquire();
    void Resume(RoutineState* s);
    void AfterRun(RoutineState* s);
    void End(RoutineState* s);
    void Release(RoutineState* s);
    void Compact();
    void RunRoutinesPhase();
    void RunEndOfFramePhase();
    void OnDeactivated(GameObject* object);
    void OnOwnerDestroyed(Component* component);
    void OnReset();
    float Now() const { return Time::inFixedStep() ? _frameTime : Time::time(); }
    static bool OwnerGone(Handle owner) {
        // Switching off is caught at once by the deactivation listener; this catches
        // destruction, which marks every component of a doomed subtree before anything else.
        const Object* o = ObjectTable::Resolve(owner);
        return !o || o->IsBeingDestroyed();
    }
    // For a routine about to run: also refuses an object switched off without a notice (one
    // still being built by the scene loader, say).
    static bool OwnerCanRun(const RoutineState* s) {
        const Component* c = s->owner.Get();
        return c && !c->IsBeingDestroyed() && c->gameObject() && c->gameObject()->activeInHierarchy();
    }
    static std::string OwnerName(const RoutineState* s);
    static const char* Tag(RoutineKind kind) { return kind == RoutineKind::Routine ? "Routine" : "DelayedCall"; }
    static const char* Tag(const RoutineState* s) { return Tag(s->kind); }
    static std::uint64_t ObjectKey(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }

    std::vector<std::unique_ptr<RoutineState>> _states;  // slot 0 stays empty: the empty handle
    std::vector<std::uint32_t> _free;
    std::vector<Entry> _active;  // in start order, which is the order of resumption
    std::unordered_map<std::uint64_t, std::uint32_t> _perObject;  // live routines per owner object
    std::size_t _stale = 0;  // entries of _active whose routine has ended
    int _iterating = 0;
    std::size_t _live = 0;
    std::uint64_t _endPass = 0;
    float _frameTime = 0.0f;
};

RoutineScheduler::RoutineScheduler() { _states.emplace_back(); }

void RoutineScheduler::Install(World& world) {
    // Inside a fixed step the clock reads the fixed time; waits measure the frame's.
    world.AddPhaseHandler(FramePhase::Input, [] { Get()._frameTime = Time::time(); });
    world.AddPhaseHandler(FramePhase::Routines, [] { Get().RunRoutinesPhase(); });
    world.AddPhaseHandler(FramePhase::EndOfFrame, [] { Get().RunEndOfFramePhase(); });
    world.AddDeactivationListener([](GameObject* object) { Get().OnDeactivated(object); });
    // A component can die on its own, while its object lives on: its routines end with it.
    world.AddDestroyListener([](Component* component) { Get().OnOwnerDestroyed(component); });
    world.AddResetHandler([] { Get().OnReset(); });
}

void InstallRoutines(World& world) { RoutineScheduler::Install(world); }

RoutineState* RoutineScheduler::Lookup(RoutineHandle handle) const {
    if (handle._index == 0 || handle._index >= _states.size()) return nullptr;
    RoutineState* s = _states[handle._index].get();
    return s->alive && !s->ending && s->generation == handle._generation ? s : nullptr;
}

RoutineState* RoutineScheduler::Acquire() {
    if (!_free.empty()) {
        RoutineState* s = _states[_free.back()].get();
        _free.pop_back();
        return s;
    }
    auto state = std::make_unique<RoutineState>();
    state->index = static_cast<std::uint32_t>(_states.size());
    _states.push_back(std::move(state));
    return _states.back().get();
}

std::string RoutineScheduler::OwnerName(const RoutineState* s) {
    const Component* c = s->owner.Get();
    return c && c->gameObject() ? c->gameObject()->Path() : std::string("(destroyed object)");
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, RoutineKind kind) {
    const char* tag = Tag(kind);
    const char* what = kind == RoutineKind::Routine ? "a routine" : "a delayed call";
    if (!owner || !owner->gameObject()) {
        Log::Warning("[{0}] Cannot start {1} without an owner", tag, what);
        return {};
    }
    GameObject* object = owner->gameObject();
    if (routine.IsEmpty()) {
        Log::Warning("[{0}] Cannot start {1} on '{2}': the routine is empty", tag, what, object->Path());
        return {};
    }
    if (owner->IsBeingDestroyed()) {
        Log::Warning("[{0}] Cannot start {1} on '{2}': it is being destroyed", tag, what, object->Path());
        return {};
    }
    if (!object->activeInHierarchy()) {
        Log::Warning("[{0}] Cannot start {1} on '{2}': the object is inactive", tag, what, object->Path());
        return {};
    }
    if (_iterating == 0 && _stale > 32 && _stale * 2 > _active.size()) Compact();

    RoutineState* s = Acquire();
    s->alive = true;
    s->running = s->stopping = s->ending = false;
    s->kind = kind;
    s->root = std::exchange(routine._handle, nullptr);
    s->root.promise().state = s;
    s->leaf = s->root;
    s->owner = Ref<Component>(owner);
    s->object = object->handle();
    ++_perObject[ObjectKey(s->object)];
    s->entry = static_cast<std::uint32_t>(_active.size());
    Entry entry;
    entry.state = s;
    entry.owner = owner->handle();
    _active.push_back(entry);
    ++_live;

    const RoutineHandle handle(s->index, s->generation);
    Resume(s);
    return handle;
}

void RoutineScheduler::StopAll(Component* owner, RoutineKind kind) {
    if (!owner) return;
    const Handle target = owner->handle();
    ++_iterating;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        RoutineState* s = _active[i].state;
        if (s && s->kind == kind && _active[i].owner == target) End(s);
    }
    --_iterating;
    Compact();
}

void RoutineScheduler::Suspend(RoutineState* s, coro::coroutine_handle<> leaf, RoutineWaitKind kind, float value,
                               std::function<bool()>& predicate) {
    s->leaf = leaf;
    Entry& e = _active[s->entry];
    e.waiting = true;
    e.frame = Time::frameCount();
    e.wait = RoutineWaitKind::NextFrame;
    switch (kind) {
        case RoutineWaitKind::NextFrame:
            break;
        case RoutineWaitKind::Seconds:
            // Also keeps NaN and infinity from waiting forever.
            if (value > 0.0f && std::isfinite(value)) {
                e.wait = RoutineWaitKind::GameTime;
                e.until = Now() + value;
            }
            break;
        case RoutineWaitKind::GameTime:
            if (std::isfinite(value)) {
                e.wait = RoutineWaitKind::GameTime;
                e.until = value;
            }
            break;
        case RoutineWaitKind::EndOfFrame:
            e.wait = RoutineWaitKind::EndOfFrame;
            e.endPass = _endPass;
            break;
        case RoutineWaitKind::Until:
            if (predicate) {
                e.wait = RoutineWaitKind::Until;
                s->predicate = std::move(predicate);
            } else {
                Log::Warning("[{0}] WaitUntil on '{1}' was given no predicate; waiting one frame", Tag(s),
                             OwnerName(s));
            }
            break;
    }
}

void RoutineScheduler::Resume(RoutineState* s) {
    _active[s->entry].waiting = false;
    s->predicate = nullptr;
    s->running = true;
    s->leaf.resume();
    s->running = false;
    AfterRun(s);
}

void RoutineScheduler::AfterRun(RoutineState* s) {
    if (s->root.done()) {
        if (const std::exception_ptr error = s->root.promise().error) {
            std::string message = "unknown exception";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                message = e.what();
            } catch (...) {
            }
            Log::Error("[{0}] {1} on '{2}' threw and was ended: {3}", Tag(s),
                       s->kind == RoutineKind::Routine ? "A routine" : "A delayed call", OwnerName(s), message);
        }
        End(s);
    } else if (s->stopping) {
        End(s);
    } else if (!_active[s->entry].waiting) {
        Log::Error("[{0}] A routine on '{1}' awaited something that is not a routine wait and was ended", Tag(s),
                   OwnerName(s));
        End(s);
    }
}

void RoutineScheduler::End(RoutineState* s) {
    if (!s->alive || s->ending) return;
    if (s->running) {
        s->stopping = true;
        return;
    }
    s->ending = true;
    _active[s->entry].waiting = false;
    // Destructors of the routine's locals and of the predicate's captures may run game code,
    // which finds this routine already ending.
    Routine::Handle root = std::exchange(s->root, nullptr);
    s->leaf = nullptr;
    s->predicate = nullptr;
    if (root) root.destroy();
    Release(s);
}

void RoutineScheduler::Release(RoutineState* s) {
    const auto it = _perObject.find(ObjectKey(s->object));
    if (it != _perObject.end() && --it->second == 0) _perObject.erase(it);
    _active[s->entry].state = nullptr;
    s->alive = false;
    s->ending = s->stopping = s->running = false;
    s->owner = nullptr;
    s->object = {};
    ++s->generation;
    _free.push_back(s->index);
    ++_stale;
    --_live;
}

void RoutineScheduler::Compact() {
    if (_iterating > 0 || _stale == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        if (!_active[i].state) continue;
        _active[i].state->entry = static_cast<std::uint32_t>(out);
        _active[out++] = _active[i];
    }
    _active.resize(out);
    _stale = 0;
}

void RoutineScheduler::RunRoutinesPhase() {
    const std::int64_t frame = Time::frameCount();
    const float now = Time::time();
    const std::size_t count = _active.size();
    ++_iterating;
    // Bounded by the count at the start: routines started meanwhile wait for the next frame.
    // Game code below may add entries, so no reference into _active outlives a call into it.
    for (std::size_t i = 0; i < count && i < _active.size(); ++i) {
        const Entry& e = _active[i];
        if (!e.state || !e.waiting || e.frame >= frame || e.wait == RoutineWaitKind::EndOfFrame) continue;
        if (e.wait == RoutineWaitKind::GameTime && now < e.until) continue;
        RoutineState* s = e.state;
        // Nothing runs on a doomed owner; one that is not due is left to the end-of-frame sweep.
        if (!OwnerCanRun(s)) {
            End(s);
            continue;
        }
        if (e.wait == RoutineWaitKind::Until) {
            // Counts as running, so that a predicate which ends its own routine does not
            // destroy the function it is running in.
            s->running = true;
            bool ready = false;
            try {
                ready = s->predicate();
            } catch (const std::exception& ex) {
                Log::Error("[{0}] The WaitUntil predicate of a routine on '{1}' threw and the routine was ended: {2}",
                           Tag(s), OwnerName(s), ex.what());
                s->stopping = true;
            } catch (...) {
                Log::Error("[{0}] The WaitUntil predicate of a routine on '{1}' threw and the routine was ended",
                           Tag(s), OwnerName(s));
                s->stopping = true;
            }
            s->running = false;
            if (s->stopping) {
                End(s);
                continue;
            }
            if (!ready) continue;
        }
        Resume(s);
    }
    --_iterating;
    Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
    ++_endPass;
    const std::size_t count = _active.size();
    ++_iterating;
    for (std::size_t i = 0; i < count && i < _active.size(); ++i) {
        const Entry& e = _active[i];
        if (!e.state) continue;
        // Destroys queued this frame happen after this phase; the routines of a doomed owner
        // end now, while the owner their locals may touch still exists.
        if (OwnerGone(e.owner)) {
            End(e.state);
            continue;
        }
        if (!e.waiting || e.wait != RoutineWaitKind::EndOfFrame || e.endPass >= _endPass) continue;
        RoutineState* s = e.state;
        if (OwnerCanRun(s)) Resume(s);
        else End(s);
    }
    --_iterating;
    Compact();
}

void RoutineScheduler::OnDeactivated(GameObject* object) {
    if (_perObject.find(ObjectKey(object->handle())) == _perObject.end()) return;
    const Handle target = object->handle();
    ++_iterating;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        RoutineState* s = _active[i].state;
        if (s && s->object == target) End(s);
    }
    --_iterating;
    Compact();
}

void RoutineScheduler::OnOwnerDestroyed(Component* component) {
    GameObject* object = component->gameObject();
    if (!object || _perObject.find(ObjectKey(object->handle())) == _perObject.end()) return;
    const Handle target = component->handle();
    ++_iterating;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        RoutineState* s = _active[i].state;
        if (s && _active[i].owner == target) End(s);
    }
    --_iterating;
    Compact();
}

void RoutineScheduler::OnReset() {
    ++_iterating;
    for (std::size_t i = 1; i < _states.size(); ++i) End(_states[i].get());
    --_iterating;
    Compact();
    _frameTime = 0.0f;
}

// The parts of the public types that need the scheduler.

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Get().IsRunning(*this); }

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (!p.continuation) return coro::noop_coroutine();
    p.state->leaf = p.continuation;
    return p.continuation;
}

coro::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    RoutineState* s = parent.promise().state;
    child.promise().state = s;
    child.promise().continuation = parent;
    // A routine stopped by its own code does not start anything new on its way out.
    if (RoutineScheduler::IsStopping(s)) {
        s->leaf = parent;
        return coro::noop_coroutine();
    }
    s->leaf = child;
    return child;
}

void RoutineWait::await_suspend(Routine::Handle waiting) noexcept {
    RoutineScheduler::Get().Suspend(waiting.promise().state, waiting, _kind, _value, _predicate);
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
    return RoutineScheduler::Get().Start(owner, std::move(routine), RoutineKind::Routine);
}

void StopRoutine(RoutineHandle handle) { RoutineScheduler::Get().Stop(handle); }

void StopAllRoutines(Component* owner) { RoutineScheduler::Get().StopAll(owner, RoutineKind::Routine); }

namespace detail {

RoutineHandle StartOwned(Component* owner, Routine routine, RoutineKind kind) {
    return RoutineScheduler::Get().Start(owner, std::move(routine), kind);
}

void StopAllOwned(Component* owner, RoutineKind kind) { RoutineScheduler::Get().StopAll(owner, kind); }

RoutineWait WaitForGameTime(float time) { return {RoutineWaitKind::GameTime, time}; }

std::size_t LiveRoutineCount() { return RoutineScheduler::Get().liveCount(); }

}  // namespace detail

}  // namespace engine
