#pragma once
// Routines: timed sequences written as C++20 coroutines and owned by a component.
//
//   Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) { co_await WaitForSeconds(0.5f); Toggle(); }
//   }
//   ...
//   RoutineHandle blinking = StartRoutine(this, Blink(3));
//
// StartRoutine runs a routine at once up to its first wait; from then on the frame resumes it
// in the Routines phase (after Update) or, after EndOfFrame(), in the same frame's EndOfFrame
// phase. Every wait that is checked in the Routines phase lasts at least until the next frame.
//
// A routine ends when it returns, when it is stopped, when its owner's object stops being
// active in the hierarchy, or when its owner is destroyed; disabling only the component does
// not end it. Ending destroys the coroutine frame, so the destructors of its locals run. A
// routine that is ended while its own code is running (it switched its object off, stopped
// itself) runs on to its next co_await and ends there without resuming.
//
// Write routines as member functions (or free functions) taking parameters by value: a
// capturing lambda coroutine keeps only a pointer to the lambda, which dies at the first wait.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Coroutine.h"

namespace engine {

class Component;
class Routine;
class RoutineHandle;
class RoutineScheduler;

namespace detail {

struct RoutineState;

enum class RoutineWaitKind : std::uint8_t { NextFrame, Seconds, GameTime, EndOfFrame, Until };

// Routines and delayed calls share the machinery but are stopped apart.
enum class RoutineKind : std::uint8_t { Routine, DelayedCall };

}  // namespace detail

// Refers to a started routine; reads as not running once the routine has ended, and stays
// safe to use (and to stop) after that.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Made by default, or returned by a StartRoutine that refused to start.
    bool IsEmpty() const { return _index == 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

// The return type of every routine. Awaiting a routine runs it inside the awaiting one: the
// awaiting routine resumes when the awaited one has returned, an exception of the awaited one
// comes out of the co_await, and ending the awaiting routine ends the awaited one too.
class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        coro::coroutine_handle<> continuation;  // the awaiting routine, for a nested one
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    struct Awaiter {
        Handle child;

        bool await_ready() const noexcept { return !child || child.done(); }
        coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // A moved-from routine is empty; awaiting it finishes at once, starting it is refused.
    bool IsEmpty() const { return !_handle; }

    Awaiter operator co_await() const noexcept { return Awaiter{_handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}
    void Release() noexcept {
        if (_handle) _handle.destroy();
        _handle = nullptr;
    }

    Handle _handle;
};

// What WaitForSeconds, NextFrame, EndOfFrame and WaitUntil return; usable only inside a Routine.
class RoutineWait {
public:
    RoutineWait(detail::RoutineWaitKind kind, float value, std::function<bool()> predicate = {})
        : _kind(kind), _value(value), _predicate(std::move(predicate)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) noexcept;
    void await_resume() const noexcept {}

private:
    detail::RoutineWaitKind _kind;
    float _value;
    std::function<bool()> _predicate;
};

// Waits `seconds` of game time; zero, less, or a value that is not finite waits one frame.
inline RoutineWait WaitForSeconds(float seconds) { return {detail::RoutineWaitKind::Seconds, seconds}; }
// Resumes in the next frame's Routines phase.
inline RoutineWait NextFrame() { return {detail::RoutineWaitKind::NextFrame, 0.0f}; }
// Resumes in this frame's EndOfFrame phase (after drawing, before destroys); awaited during
// that phase, in the next frame's.
inline RoutineWait EndOfFrame() { return {detail::RoutineWaitKind::EndOfFrame, 0.0f}; }
// Checks `predicate` in the Routines phase of every frame from the next one on and resumes in
// the first in which it is true. A predicate that throws ends the routine with an error.
inline RoutineWait WaitUntil(std::function<bool()> predicate) {
    return {detail::RoutineWaitKind::Until, 0.0f, std::move(predicate)};
}
// A lambda written inside the co_await expression. GCC 12 destroys such a lambda twice when the
// await ends, so a capture that owns something (a shared or weak pointer, a string) would be
// released twice: those captures are refused here. Hold such a predicate in a named function first:
//     const std::function<bool()> done = [entry] { ... };
//     co_await WaitUntil(done);
template <class Predicate>
    requires(!std::is_same_v<std::decay_t<Predicate>, std::function<bool()>> &&
             std::is_invocable_r_v<bool, Predicate&>)
RoutineWait WaitUntil(Predicate&& predicate) {
    static_assert(std::is_trivially_destructible_v<std::decay_t<Predicate>>,
                  "WaitUntil: a predicate that owns its captures must be held in a named std::function "
                  "before the co_await");
    return {detail::RoutineWaitKind::Until, 0.0f, std::function<bool()>(std::forward<Predicate>(predicate))};
}

// Starts `routine` on `owner`: it runs at once up to its first wait. Refused, with a warning
// naming the object, when the owner's object is not active in the hierarchy or is being
// destroyed; the returned handle is then empty.
RoutineHandle StartRoutine(Component* owner, Routine routine);
// Ends the routine now (or at its next co_await, if its own code is running). Safe on a
// routine that has already ended.
void StopRoutine(RoutineHandle handle);
// Ends every routine started on `owner` (not its delayed calls).
void StopAllRoutines(Component* owner);

namespace detail {

// The shared ground of routines and delayed calls; game code uses the functions above.
RoutineHandle StartOwned(Component* owner, Routine routine, RoutineKind kind);
void StopAllOwned(Component* owner, RoutineKind kind);
// Resumes at the first frame whose game time reaches `time` (at least one frame on).
RoutineWait WaitForGameTime(float time);
// Number of routines and delayed calls that have not ended (for tests and diagnostics).
std::size_t LiveRoutineCount();

}  // namespace detail

}  // namespace engine
