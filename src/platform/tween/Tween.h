#pragma once
// Handles to tweens and sequences. A handle is a small value (slot and generation) that is free to
// copy; once its tween has finished, been killed or been dropped, every call on it does nothing and
// every query answers "not active", so holding a stale handle is always safe.
//
//   Tween move = TweenLocalPositionY(transform, -2.0f, 0.5f).WithEase(Ease::InOutQuad)
//                    .WithLoops(ENDLESS_LOOPS, LoopMode::Yoyo).WhenKilled([] { ... });
//   Sequence::Create(this).Then(move).Wait(1.5f).ThenCall([] { ... });
//
// Settings (With..., As..., When...) belong before the tween's first update; see TweenManager.h for
// when tweens run. Killing never runs the completion callback; completing runs it, then the kill
// callback. A tween whose target object dies is dropped silently, without callbacks.

#include <cstdint>
#include <functional>

#include "platform/base/EnumNames.h"
#include "platform/tween/Ease.h"

namespace engine {

class Object;

// What happens at the end of every loop but the last: start over, or play back the other way.
enum class LoopMode { Restart = 0, Yoyo = 1 };
ENGINE_ENUM_NAMES(LoopMode, {LoopMode::Restart, "Restart"}, {LoopMode::Yoyo, "Yoyo"})

// A loop count that never ends.
constexpr int ENDLESS_LOOPS = -1;

struct TweenId {
    std::uint32_t index = 0;  // 0 is no tween
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const TweenId&) const = default;
};

// Queries and controls shared by tweens and sequences.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : _id(id) {}

    TweenId id() const { return _id; }
    bool operator==(const TweenHandle& other) const { return _id == other._id; }

    // Not yet finished, killed or dropped. A tween kept after completion stays active until killed.
    bool IsActive() const;
    // Active, not paused and not finished; a tween inside a sequence plays while its sequence does.
    bool IsPlaying() const;
    // Completed and kept at its end (see KeepAfterCompletion).
    bool IsComplete() const;
    // One loop in seconds (a sequence: up to the end of its last item).
    float LoopDuration() const;
    // Delay plus every loop; infinity for endless loops.
    float TotalDuration() const;

    // Stops the tween where it is and runs the kill callback; with `complete`, completes it first.
    void Kill(bool complete = false) const;
    // Jumps to the end (endless loops: the end of the current direction), runs the completion and
    // then the kill callback. A tween kept after completion stays, at its end, until killed.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start values, then the delay again, then play.
    void Restart() const;
    // Puts the playhead `seconds` after the start (delay included) without running callbacks.
    void Seek(float seconds) const;

protected:
    enum class CallbackKind { Complete, Kill, Update };
    void SetEase(Ease ease) const;
    void SetDelay(float seconds) const;
    void SetLoops(int count, LoopMode mode) const;
    void SetRelative(bool relative) const;
    void SetFrom(bool from) const;
    void SetKeepAfterCompletion(bool keep) const;
    void SetCallback(CallbackKind kind, std::function<void()> callback) const;

    TweenId _id;
};

// The chainable settings, returning the handle's own type.
template <class Self>
class TweenBuilder : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self WithEase(Ease ease) const {
        SetEase(ease);
        return Me();
    }
    // Seconds before the tween starts; waited once, and again on Restart.
    Self WithDelay(float seconds) const {
        SetDelay(seconds);
        return Me();
    }
    // `count` loops in all (ENDLESS_LOOPS: without end); 0 plays once.
    Self WithLoops(int count, LoopMode mode = LoopMode::Restart) const {
        SetLoops(count, mode);
        return Me();
    }
    // The value given is an offset: the tween ends at start + value.
    Self AsRelative(bool relative = true) const {
        SetRelative(relative);
        return Me();
    }
    // The value given is where the tween starts; it ends at the target's current value.
    Self AsFrom(bool from = true) const {
        SetFrom(from);
        return Me();
    }
    // Stays active at its end after completing, so that Restart can replay it.
    Self KeepAfterCompletion(bool keep = true) const {
        SetKeepAfterCompletion(keep);
        return Me();
    }
    Self WhenComplete(std::function<void()> callback) const {
        SetCallback(CallbackKind::Complete, std::move(callback));
        return Me();
    }
    Self WhenKilled(std::function<void()> callback) const {
        SetCallback(CallbackKind::Kill, std::move(callback));
        return Me();
    }
    // After every change of value.
    Self WhenUpdated(std::function<void()> callback) const {
        SetCallback(CallbackKind::Update, std::move(callback));
        return Me();
    }

private:
    Self Me() const { return Self(_id); }
};

class Tween final : public TweenBuilder<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenBuilder(id) {}
    // Any handle, a sequence's included.
    Tween(const TweenHandle& handle) : TweenBuilder(handle.id()) {}  // NOLINT: a sequence is a tween
};

// A timeline of tweens, pauses and callbacks that plays, loops and is controlled as one tween.
// Items are added before the sequence's first update; a tween inside a sequence cannot be
// controlled on its own, and killing the sequence kills it. Sequence time runs linearly (each
// tween keeps its own ease), and a callback runs whenever the playhead passes its time.
class Sequence final : public TweenBuilder<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenBuilder(id) {}

    // `owner`, when given, is the object the sequence belongs to: it is dropped silently when the
    // owner dies, and found by KillTweensOf(owner). It also drops when any tween's target dies.
    static Sequence Create(Object* owner = nullptr);

    // After everything added so far.
    Sequence Then(const TweenHandle& tween) const;
    // At the same time as the item added last by Then.
    Sequence Alongside(const TweenHandle& tween) const;
    // At `time` seconds from the sequence's start.
    Sequence At(float time, const TweenHandle& tween) const;
    // A pause after everything added so far.
    Sequence Wait(float seconds) const;
    Sequence ThenCall(std::function<void()> callback) const;
    Sequence CallAt(float time, std::function<void()> callback) const;
};

}  // namespace engine
