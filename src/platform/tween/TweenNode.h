#pragma once
// The inside of the tween engine, for the tween folder only: one node per tween or sequence, owned
// by the manager and found by the handles of Tween.h.
//
// A node's timeline is its delay, then `loops` loops of `duration` seconds. The playhead is kept as
// (loop, time within the loop); a loop played backwards (the odd loops of a yoyo) reads the content
// at `duration - time`. Content time `u` is what the node's kind plays: a value tween turns it into
// a value, a sequence into the positions of its items. Callbacks may kill, complete or restart any
// tween, this one included: every walk re-checks its root's serial after a callback and stops when
// someone else has taken over.

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Object.h"
#include "platform/tween/Tween.h"

namespace engine {

// A millisecond: a shorter loop would be counted in more loops per second than any counter holds.
constexpr float MIN_TWEEN_DURATION = 0.001f;
// A length of a loop as the timeline keeps it: 0, or at least MIN_TWEEN_DURATION.
inline float LoopLength(float seconds) {
    return seconds > 0.0f && seconds < MIN_TWEEN_DURATION ? MIN_TWEEN_DURATION : seconds;
}


class SequenceNode;

class TweenNode {
public:
    TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    // Settings, fixed once the node has started or joined a sequence.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // ENDLESS_LOOPS or at least 1
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = DEFAULT_EASE;
    bool relative = false;
    bool from = false;
    bool keepAfterCompletion = false;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> onUpdate;
    Handle target;  // null: not tied to an object

    TweenId id;
    SequenceNode* parent = nullptr;

    bool dead() const { return _dead; }
    bool paused() const { return _paused; }
    bool finished() const { return _finished; }
    // Never updated yet: settings and sequence membership may still change.
    bool fresh() const { return _fresh; }
    bool endless() const { return loops < 0; }
    // Delay plus every loop; infinity when endless.
    float Span() const;

    // Every target this node writes to, its sequence items' included, still lives.
    bool TargetsAlive() const;
    // Writes to `object`, or to a component of `object` when it is a game object.
    bool Targets(const Object* object) const;

    // Root nodes only: the manager's frame step and the handles' controls.
    void Step(float dt);
    void CompleteNow(bool thenKill);
    void Die(bool runCallbacks);
    void RestartNow();
    void SeekTo(float seconds);
    void SetPaused(bool paused) { _paused = paused; }

    // Sequence items: the parent moves the playhead to `tau` seconds from the item's own start
    // (its delay included); false when a callback took over the root.
    bool GotoAbsolute(float tau, bool silent);
    // Back before the start, restoring the start values.
    void Rewind();

protected:
    // Reads the start and end values; called once, when the node first starts.
    virtual void Capture() {}
    // Plays content time from u0 to u1 (u0 == u1: a point). `inclusive` counts items exactly at u0
    // as passed; `reversed` is set in a loop played backwards. False when a callback took over.
    virtual bool Play(float u0, float u1, bool inclusive, bool reversed, bool silent) = 0;
    // Puts the content at `u` without callbacks.
    virtual void Jump(float u, bool reversed) = 0;
    // Puts the content at its start without callbacks.
    virtual void RewindContent() = 0;
    virtual void DieItems(bool /*runCallbacks*/) {}
    virtual bool ItemsAlive() const { return true; }
    virtual bool ItemsTarget(const Object* /*object*/) const { return false; }

    TweenNode* Root();
    std::uint32_t RootSerial() { return Root()->_serial; }
    // The root is still alive and nobody restarted, completed or sought it since `serial`.
    bool Intact(std::uint32_t serial) { TweenNode* r = Root(); return !r->_dead && r->_serial == serial; }
    // Runs one of this node's callbacks unless a target died (then the root drops silently).
    // False when the walk must stop.
    bool Fire(std::function<void()>& callback);
    bool TargetAlive() const;
    // 0 at the loop's start and 1 at its end; a zero-length loop is at its end at once.
    float Fraction(float u, bool reversed) const;

private:
    float ContentTime(std::int64_t loop, float time) const { return Reversed(loop) ? duration - time : time; }
    bool Reversed(std::int64_t loop) const { return loopMode == LoopMode::Yoyo && (loop & 1) != 0; }
    bool Restarts() const { return loopMode == LoopMode::Restart; }
    bool WalkTo(std::int64_t loop, float time, bool inclusive, bool silent);
    void Enter();
    void Finish(bool thenKill);

    bool _dead = false;
    bool _paused = false;
    bool _finished = false;
    bool _fresh = true;
    bool _captured = false;
    bool _pre = true;     // before the first loop: in the delay, or not started
    bool _atEnd = false;  // a sequence item that has run its completion for this pass
    float _delayElapsed = 0.0f;
    std::int64_t _loop = 0;
    float _time = 0.0f;
    std::uint32_t _serial = 0;
};

// A value read and written through functions: floats, vectors and colours.
template <class T>
class ValueNode final : public TweenNode {
public:
    ValueNode(std::function<T()> getter, std::function<void(T)> setter, T value)
        : _get(std::move(getter)), _set(std::move(setter)), _value(value) {}

private:
    void Capture() override;
    bool Play(float u0, float u1, bool inclusive, bool reversed, bool silent) override;
    void Jump(float u, bool reversed) override { Apply(Fraction(u, reversed)); }
    void RewindContent() override {
        if (TargetAlive()) _set(_start);
    }
    bool Apply(float fraction);

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _value;
    T _start{};
    T _end{};
    T _change{};
};

// A position shaken along a path of offsets that ends at zero, so the shake ends where it began.
class ShakeNode final : public TweenNode {
public:
    ShakeNode(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> offsets,
              bool snapping)
        : _get(std::move(getter)), _set(std::move(setter)), _offsets(std::move(offsets)), _snapping(snapping) {}

private:
    void Capture() override {
        if (TargetAlive()) _start = _get();
    }
    bool Play(float u0, float u1, bool inclusive, bool reversed, bool silent) override;
    void Jump(float u, bool reversed) override { Apply(Fraction(u, reversed)); }
    void RewindContent() override {
        if (TargetAlive()) _set(_start);
    }
    bool Apply(float fraction);

    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    std::vector<Vector3> _offsets;  // first and last are zero
    bool _snapping;
    Vector3 _start{};
};

class SequenceNode final : public TweenNode {
public:
    SequenceNode() { ease = Ease::Linear; }

    // Items are tweens (`node`) or callbacks; kept sorted by start, in the order added on ties.
    void Add(float start, TweenNode* node, std::function<void()> callback);
    // A pause at the end.
    void Extend(float seconds) { duration = LoopLength(duration + seconds); }
    float end() const { return duration; }
    float lastThenStart = 0.0f;

private:
    struct Item {
        float start = 0.0f;
        float span = 0.0f;
        TweenNode* node = nullptr;
        std::function<void()> callback;
    };

    static float LocalTime(const Item& item, float u);
    bool Play(float u0, float u1, bool inclusive, bool reversed, bool silent) override;
    void Jump(float u, bool reversed) override;
    void RewindContent() override;
    void DieItems(bool runCallbacks) override;
    bool ItemsAlive() const override;
    bool ItemsTarget(const Object* object) const override;

    std::vector<Item> _items;
};

// `value` when it is a finite number of seconds of at least 0; otherwise 0, with a warning naming `what`.
float SanitizeSeconds(float value, const char* what);
// The same for the length of a loop, which is also at least MIN_TWEEN_DURATION unless it is 0.
float SanitizeDuration(float value, const char* what);

}  // namespace engine
