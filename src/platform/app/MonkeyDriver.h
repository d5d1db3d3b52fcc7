#pragma once
// The random-touch soak: for a given time of game time it taps, holds, swipes and presses back at
// random over whatever is on screen (mostly on the controls and touchable objects it finds, now
// and then anywhere), seeded by --seed so that a run repeats. Any error line written meanwhile
// means a broken invariant: the run ends failed and says which line.
//     kelvaro --headless --seed 7 --monkey 300

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Random.h"

namespace engine {

class LogCapture;

class MonkeyDriver {
public:
    static constexpr int FAILURE_EXIT_CODE = 4;
    enum class Status { Running, Finished, Failed };

    explicit MonkeyDriver(float seconds);
    ~MonkeyDriver();
    MonkeyDriver(const MonkeyDriver&) = delete;
    MonkeyDriver& operator=(const MonkeyDriver&) = delete;

    // One frame's worth of touching, before the frame runs.
    Status Tick(float deltaTime);
    int actions() const { return _actions; }

private:
    enum class Gesture { None, Hold, Swipe };

    void Begin();
    // Puts a finger down at `point`, to be lifted after a time between the two.
    void Press(Vector2 point, float shortest, float longest);
    Vector2 RandomPoint();
    // The centre of a random control or touchable object on screen, or a random point.
    Vector2 RandomTarget();

    float _seconds;
    float _elapsed = 0.0f;
    float _pause = 0.0f;  // until the next action
    SeededGenerator _random{"MonkeyDriver"};
    std::unique_ptr<LogCapture> _log;
    std::size_t _checked = 0;
    Gesture _gesture = Gesture::None;
    float _gestureTime = 0.0f;
    float _gestureLength = 0.0f;
    Vector2 _from{};
    Vector2 _to{};
    int _actions = 0;
    Status _status = Status::Running;
};

}  // namespace engine
