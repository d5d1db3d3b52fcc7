/*
 * Moves tweens through time and writes their values. Step turns a frame's time into a loop number
 * and a time within it, WalkTo covers the way there loop by loop, and Play on a value, shake or
 * sequence does the work; a sequence places its items through GotoAbsolute, which uses WalkTo
 * again. Callbacks go through Fire, and a false result travels back up this chain when the root
 * was killed, restarted or moved by a seek meanwhile; the caller must then leave without touching
 * the playhead. Jump and RewindContent place a sequence's content without callbacks.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace engine {
namespace {

// A null handle means a tween without a target object, which cannot die. An object whose
// destruction has begun already counts as gone.
bool Alive(Handle handle) {
    if (handle.IsNull()) return true;
    const Object* object = ObjectTable::Resolve(handle);
    return object && !object->IsBeingDestroyed();
}

// Here a null handle matches nothing. Asking with a game object also finds tweens of its
// components; asking with a component finds just its own.
bool Matches(Handle handle, const Object* object) {
    if (handle.IsNull() || !object) return false;
    if (handle == object->handle()) return true;
    if (!dynamic_cast<const GameObject*>(object)) return false;
    const auto* component = dynamic_cast<const Component*>(ObjectTable::Resolve(handle));
    return component && component->gameObject() == object;
}

bool IsFiniteValue(float v) { return std::isfinite(v); }
bool IsFiniteValue(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFiniteValue(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFiniteValue(Color c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

}  // namespace

float SanitizeSeconds(float value, const char* what) {
    if (std::isfinite(value) && value >= 0.0f) return value;
    Log::Warning("[Tween] {0} {1} is not a finite number of seconds of at least 0; using 0", what, value);
    return 0.0f;
}

float SanitizeDuration(float value, const char* what) {
    const float seconds = SanitizeSeconds(value, what);
    // Zero stays zero and means an immediate end; 0.0004 is raised, which keeps the divisions by
    // the duration from giving enormous loop counts.
    if (seconds == 0.0f || seconds >= MIN_TWEEN_DURATION) return seconds;
    Log::Warning("[Tween] {0} {1} is shorter than a millisecond; using a millisecond", what, value);
    return MIN_TWEEN_DURATION;
}

// ---- Timeline ---------------------------------------------------------------------------------

float TweenNode::Span() const {
    if (endless()) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

bool TweenNode::TargetAlive() const { return Alive(target); }

bool TweenNode::TargetsAlive() const { return Alive(target) && ItemsAlive(); }

bool TweenNode::Targets(const Object* object) const { return Matches(target, object) || ItemsTarget(object); }

TweenNode* TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent) node = node->parent;
    return node;
}

float TweenNode::Fraction(float u, bool reversed) const {
    if (duration > 0.0f) return u / duration;
    return reversed ? 0.0f : 1.0f;
}

// Runs a callback and tells whether the walk may go on. False means that the tree died or that its
// playhead was moved from outside; dead nodes stay in memory until the manager's Compact, so
// reading the members afterwards is still valid.
bool TweenNode::Fire(std::function<void()>& callback) {
    if (!callback) return true;
    TweenNode* root = Root();
    if (!root->TargetsAlive()) {
        root->Die(false);
        return false;
    }
    const std::uint32_t serial = root->_serial;
    // Moved out for the call, so that a callback that replaces itself does not destroy the
    // function it is running in.
    std::function<void()> call = std::move(callback);
    callback = nullptr;
    call();
    if (!callback) callback = std::move(call);
    return !root->_dead && root->_serial == serial;
}

void TweenNode::Enter() {
    // Captured once: later loops and restarts reuse the first start values instead of reading a
    // target the tween has already moved.
    if (!_captured) {
        Capture();
        _captured = true;
    }
    _pre = false;
    _loop = 0;
    _time = 0.0f;
}

void TweenNode::Rewind() {
    if (_captured) RewindContent();
    _pre = true;
    _loop = 0;
    _time = 0.0f;
    _atEnd = false;
}

// Moves the playhead to `time` in `loop`, one Play per loop crossed. With a duration of 1, going
// from 0.8 in loop 0 to 0.3 in loop 1 plays 0.8 to 1, then 0 to 0.3. `inclusive` says whether
// items exactly at the starting point are played; `silent` suppresses callbacks.
bool TweenNode::WalkTo(std::int64_t loop, float time, bool inclusive, bool silent) {
    std::int64_t k = _loop;
    float a = _time;
    if (loop > k || (loop == k && time >= a)) {
        // A frame longer than several loops: the loops in between leave no trace worth replaying.
        if (loop - k > 2) {
            // From loop 0 to loop 5, loop 4 is played in full and then loop 5 up to `time`;
            // callbacks in the loops before are skipped.
            k = loop - 1;
            a = 0.0f;
            if (Restarts()) {
                RewindContent();
            } else {
                Jump(ContentTime(k, 0.0f), Reversed(k));
            }
            inclusive = Restarts();
        }
        for (;;) {
            const float b = k == loop ? time : duration;
            // Stored before Play, because a callback may restart or seek, and a later write would
            // overwrite the new position.
            _loop = k;
            _time = b;
            if (!Play(ContentTime(k, a), ContentTime(k, b), inclusive, Reversed(k), silent)) return false;
            if (k == loop) return true;
            ++k;
            a = 0.0f;
            if (Restarts()) RewindContent();
            // A restarted loop plays the items at its start again; those at a yoyo's turning point
            // were just played and must not run twice.
            inclusive = Restarts();
        }
    }
    if (k - loop > 2) {
        k = loop + 1;
        a = duration;
        Jump(ContentTime(k, duration), Reversed(k));
        inclusive = Restarts();
    }
    for (;;) {
        const float b = k == loop ? time : 0.0f;
        _loop = k;
        _time = b;
        if (!Play(ContentTime(k, a), ContentTime(k, b), inclusive, Reversed(k), silent)) return false;
        if (k == loop) return true;
        --k;
        a = duration;
        // Going back into an earlier restarting loop, the content must first stand at its end;
        // Jump puts it there without callbacks.
        if (Restarts()) Jump(duration, false);
        inclusive = Restarts();
    }
}

// ---- Root controls ----------------------------------------------------------------------------

void TweenNode::Step(float dt) {
    if (_dead || _paused || _finished) return;
    if (!TargetsAlive()) {
        Die(false);
        return;
    }
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    if (_fresh) {
        _fresh = false;
        // A "from" tween shows its start value from its first frame on, through its delay.
        if (from && !_captured) {
            Capture();
            _captured = true;
            RewindContent();
        }
    }
    bool entering = false;
    if (_pre) {
        _delayElapsed += dt;
        if (_delayElapsed < delay) return;
        // The excess over the delay goes into the first loop: 0.4 waited of 0.5 and a frame of 0.2
        // leave 0.1.
        dt = _delayElapsed - delay;
        _delayElapsed = delay;
        Enter();
        entering = true;
    }

    std::int64_t loop = _loop;
    float time = _time;
    bool done = false;
    if (duration <= 0.0f) {
        // Zero-length loops: at the end at once; without end, the tween rests there.
        time = 0.0f;
        if (!endless()) {
            loop = loops - 1;
            done = true;
        }
    } else {
        const double total = static_cast<double>(_time) + static_cast<double>(dt);
        // Most frames stay inside the loop; only a loop's end needs the division.
        const double whole = total < duration ? 0.0 : std::floor(total / duration);
        if (whole < 1.0) {
            time = static_cast<float>(total);
        } else if (!endless()) {
            // Take 3 loops of 1 second, at 0.8 in loop 0: a step of 1.5 totals 2.3 and lands at
            // 0.3 in loop 2; a step of 2.5 totals 3.3 and ends the tween at 1 in loop 2.
            if (static_cast<double>(_loop) + whole >= static_cast<double>(loops)) {
                loop = loops - 1;
                time = duration;
                done = true;
            } else {
                loop = _loop + static_cast<std::int64_t>(whole);
                time = static_cast<float>(total - whole * duration);
            }
        } else {
            // Only the parity of an endless loop count matters (the direction of a yoyo).
            const std::int64_t advance =
                whole > 4.0 ? 4 + static_cast<std::int64_t>(std::fmod(whole, 2.0)) : static_cast<std::int64_t>(whole);
            // Crossing 7 loops advances by 5 and crossing 10 by 4, which keeps the parity and is
            // still enough for WalkTo to take its shortcut.
            loop = _loop + advance;
            time = static_cast<float>(std::fmod(total, static_cast<double>(duration)));
        }
        time = std::clamp(time, 0.0f, duration);
    }
    if (!WalkTo(loop, time, entering, false)) return;
    // Folded to 0 or 1 to keep the number from growing; a loop of 5 becomes 1, with the same
    // direction.
    if (endless() && _loop > 1) _loop &= 1;
    if (done) Finish(false);
}

void TweenNode::Finish(bool thenKill) {
    // Set before the callback, so that a Complete from inside it does not run it again, while a
    // Restart from inside it clears the flag and the tween lives on.
    _finished = true;
    if (!Fire(onComplete)) return;
    if (keepAfterCompletion && !thenKill) return;
    Die(true);
}

void TweenNode::CompleteNow(bool thenKill) {
    if (_dead) return;
    if (_finished) {
        if (thenKill) Die(true);
        return;
    }
    if (!TargetsAlive()) {
        Die(false);
        return;
    }
    // A walk in progress (when called from one of its callbacks) stops here.
    const std::uint32_t serial = ++_serial;
    _fresh = false;
    bool entering = false;
    if (_pre) {
        Enter();
        _delayElapsed = delay;
        entering = true;
    }
    // Callbacks run for the rest of the current loop alone. With 5 loops, completing in loop 1
    // plays that loop out, then jumps to the end of loop 4.
    if (!WalkTo(_loop, duration, entering, false)) return;
    if (!endless() && _loop < loops - 1) {
        _loop = loops - 1;
        _time = duration;
        Jump(ContentTime(_loop, duration), Reversed(_loop));
    }
    // Jump reports nothing, yet it may have found a target dead and dropped the tween.
    if (!Intact(serial)) return;
    Finish(thenKill);
}

void TweenNode::Die(bool runCallbacks) {
    if (_dead) return;
    // Marked first, so that a callback that kills the tween again returns at once; the new serial
    // stops a walk in progress. Items die before the sequence's own kill callback runs.
    _dead = true;
    ++_serial;
    TweenManager::Get().Bury(this);
    if (runCallbacks && !Root()->TargetsAlive()) runCallbacks = false;
    DieItems(runCallbacks);
    if (runCallbacks && onKill) {
        std::function<void()> call = std::move(onKill);
        onKill = nullptr;
        call();
    }
}

void TweenNode::RestartNow() {
    if (_dead) return;
    if (!TargetsAlive()) {
        Die(false);
        return;
    }
    ++_serial;
    Rewind();
    _delayElapsed = 0.0f;
    _finished = false;
    _paused = false;
}

void TweenNode::SeekTo(float seconds) {
    if (_dead) return;
    if (!TargetsAlive()) {
        Die(false);
        return;
    }
    ++_serial;
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    _fresh = false;
    _finished = false;
    if (seconds < delay) {
        Rewind();
        _delayElapsed = seconds;
        return;
    }
    if (!_captured) {
        Capture();
        _captured = true;
    }
    // With a delay of 1 and 3 loops of 2 seconds, seeking to 4.5 gives 3.5 here, so 1.5 in loop 1.
    // Seeking to the end does not finish the tween; the next step that runs does.
    const float p = seconds - delay;
    std::int64_t loop = 0;
    float time = 0.0f;
    if (duration > 0.0f) {
        const double whole = std::floor(static_cast<double>(p) / duration);
        if (endless()) {
            loop = static_cast<std::int64_t>(std::fmod(whole, 2.0));
            time = static_cast<float>(std::fmod(static_cast<double>(p), static_cast<double>(duration)));
        } else if (whole >= static_cast<double>(loops)) {
            loop = loops - 1;
            time = duration;
        } else {
            loop = static_cast<std::int64_t>(whole);
            time = static_cast<float>(p - whole * duration);
        }
        time = std::clamp(time, 0.0f, duration);
    } else if (!endless()) {
        loop = loops - 1;
    }
    _pre = false;
    _delayElapsed = delay;
    _loop = loop;
    _time = time;
    Jump(ContentTime(loop, time), Reversed(loop));
}

// ---- Sequence items -----------------------------------------------------------------------------

bool TweenNode::GotoAbsolute(float tau, bool silent) {
    // `tau` counts from the item's start, delay included, and may go either way. Moving back into
    // the delay walks to the start and sets `_pre` again, so that the next pass goes through
    // Enter.
    if (tau < delay) {
        if (_pre) return true;
        if (!WalkTo(0, 0.0f, false, silent)) return false;
        _pre = true;
        _atEnd = false;
        return true;
    }
    bool entering = false;
    if (_pre) {
        Enter();
        entering = true;
    }
    std::int64_t loop = loops - 1;
    float time = duration;
    // Compared with the span itself, so that the end is the end whatever the rounding.
    const bool atEnd = tau >= Span() || duration <= 0.0f;
    if (!atEnd) {
        const float p = tau - delay;
        const float whole = std::min(std::floor(p / duration), static_cast<float>(loops - 1));
        loop = static_cast<std::int64_t>(whole);
        time = std::clamp(p - whole * duration, 0.0f, duration);
    }
    if (!WalkTo(loop, time, entering, silent)) return false;
    if (!atEnd) {
        _atEnd = false;
        return true;
    }
    // One completion per arrival: `_atEnd` is cleared when the playhead moves back before the end,
    // so the callback runs again in the sequence's next loop.
    if (_atEnd) return true;
    _atEnd = true;
    return silent || Fire(onComplete);
}

// ---- Values -------------------------------------------------------------------------------------

template <class T>
void ValueNode<T>::Capture() {
    // A callback earlier in the same walk may have destroyed the target outright.
    if (!TargetAlive()) return;
    const T current = _get();
    // With a current value of 10 and a given 3, the tween runs 10 to 3; relative, 10 to 13; from,
    // 3 to 10; both, 13 to 10.
    const T given = relative ? current + _value : _value;
    T start = from ? given : current;
    T end = from ? current : given;
    if (!IsFiniteValue(start) || !IsFiniteValue(end)) {
        Log::Warning("[Tween] The tween's value is not a finite number; it holds the current value");
        start = current;
        end = current;
    }
    _start = start;
    _end = end;
    _change = end - start;
}

template <class T>
bool ValueNode<T>::Apply(float fraction) {
    if (!TargetAlive()) {
        Root()->Die(false);
        return false;
    }
    const float eased = ApplyEase(ease, fraction);
    // The stored end is written exactly, since start plus change may miss it by rounding.
    _set(eased == 1.0f ? _end : _start + _change * eased);
    return true;
}

template <class T>
bool ValueNode<T>::Play(float /*u0*/, float u1, bool /*inclusive*/, bool reversed, bool silent) {
    if (!Apply(Fraction(u1, reversed))) return false;
    return silent || Fire(onUpdate);
}

template class ValueNode<float>;
template class ValueNode<Vector2>;
template class ValueNode<Vector3>;
template class ValueNode<Color>;

// ---- Shakes -------------------------------------------------------------------------------------

bool ShakeNode::Apply(float fraction) {
    if (!TargetAlive()) {
        Root()->Die(false);
        return false;
    }
    // Clamped because it indexes the offsets; an eased value above 1 would leave the table.
    const float eased = Clamp01(ApplyEase(ease, fraction));
    const std::size_t segments = _offsets.size() - 1;
    if (eased >= 1.0f || segments == 0) {
        _set(_start);
        return true;
    }
    // 5 offsets make 4 segments; an eased 0.6 gives 2.4, four tenths of the way from offset 2 to
    // offset 3.
    const float along = eased * static_cast<float>(segments);
    const std::size_t i = std::min(static_cast<std::size_t>(along), segments - 1);
    Vector3 offset = Vector3::Lerp(_offsets[i], _offsets[i + 1], along - static_cast<float>(i));
    if (_snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    _set(_start + offset);
    return true;
}

bool ShakeNode::Play(float /*u0*/, float u1, bool /*inclusive*/, bool reversed, bool silent) {
    if (!Apply(Fraction(u1, reversed))) return false;
    return silent || Fire(onUpdate);
}

// ---- Sequences ----------------------------------------------------------------------------------

void SequenceNode::Add(float start, TweenNode* node, std::function<void()> callback) {
    Item item;
    item.start = start;
    // Read once: a later change to the item's delay or loops would not move what follows it.
    item.span = node ? node->Span() : 0.0f;
    item.node = node;
    item.callback = std::move(callback);
    duration = LoopLength(std::max(duration, start + item.span));
    // Items with equal starts stay in the order added, as upper_bound inserts after them; Play
    // relies on the sorting to stop early.
    const auto at = std::upper_bound(_items.begin(), _items.end(), start,
                                     [](float s, const Item& other) { return s < other.start; });
    _items.insert(at, std::move(item));
}

float SequenceNode::LocalTime(const Item& item, float u) {
    // The sequence's end was summed as start + span: at or past it, the item is exactly at its end.
    if (u >= item.start + item.span) return item.span;
    return std::max(u - item.start, 0.0f);
}

bool SequenceNode::Play(float u0, float u1, bool inclusive, bool /*reversed*/, bool silent) {
    const auto visit = [this, u1, silent](Item& item) {
        if (item.node) return item.node->GotoAbsolute(LocalTime(item, u1), silent);
        return silent || Fire(item.callback);
    };
    if (u1 >= u0) {
        for (Item& item : _items) {
            if (item.start > u1) break;
            const float end = item.start + item.span;
            // Going from 1 to 2, a callback at 1 belonged to the previous stretch and is skipped,
            // while one at 2 runs; `inclusive` lets the one at 1 run too.
            if (!(end > u0 || (inclusive && end >= u0))) continue;
            if (!visit(item)) return false;
        }
    } else {
        // Backwards, later items first, so that the earliest item's values are the ones left.
        for (std::size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (item.start + item.span < u1) continue;
            if (!(item.start < u0 || (inclusive && item.start <= u0))) continue;
            if (!visit(item)) return false;
        }
    }
    return silent || Fire(onUpdate);
}

void SequenceNode::Jump(float u, bool /*reversed*/) {
    // Later items are rewound first, then the started ones placed in order, so of several items
    // writing one property the last started decides.
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (_items[i].node && _items[i].start > u) _items[i].node->Rewind();
    }
    for (Item& item : _items) {
        if (!item.node || item.start > u) continue;
        if (!item.node->GotoAbsolute(LocalTime(item, u), true)) return;
    }
}

void SequenceNode::RewindContent() {
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (_items[i].node) _items[i].node->Rewind();
    }
}

void SequenceNode::DieItems(bool runCallbacks) {
    for (Item& item : _items) {
        if (item.node) item.node->Die(runCallbacks);
    }
}

bool SequenceNode::ItemsAlive() const {
    for (const Item& item : _items) {
        // One dead target is enough to have the whole sequence dropped.
        if (item.node && !item.node->TargetsAlive()) return false;
    }
    return true;
}

bool SequenceNode::ItemsTarget(const Object* object) const {
    for (const Item& item : _items) {
        if (item.node && item.node->Targets(object)) return true;
    }
    return false;
}

}  // namespace engine
