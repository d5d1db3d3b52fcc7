/*
 * Works out how long the loop sleeps after a frame, and stops relying on vsync once a run of short
 * frames shows that presenting does not wait.
 */
#include "platform/app/FramePacer.h"

#include <cmath>

namespace engine {

double FramePacer::PeriodSeconds(double refreshHz) {
    return refreshHz > 0.0 && std::isfinite(refreshHz) ? 1.0 / refreshHz : 1.0 / DEFAULT_REFRESH_HZ;
}

double FramePacer::WaitSeconds(double frameStart, double now, double refreshHz) {
    const double period = PeriodSeconds(refreshHz);
    const double elapsed = now - frameStart;
    // A clock that went backwards is no reason to sleep for longer than one period.
    if (!(elapsed >= 0.0)) return period;
    return elapsed >= period ? 0.0 : period - elapsed;
}

double FramePacer::AfterFrame(double frameStart, double now) {
    const double wait = WaitSeconds(frameStart, now, _refreshHz);
    if (!_vsync) return wait;
    // At 60 Hz this means more than about 4.2 ms left, a frame under 12.5 ms. One longer frame
    // restarts the count; once vsync is given up, it stays so.
    if (wait > PeriodSeconds(_refreshHz) * (1.0 - UNPACED_SHARE)) {
        if (++_shortFrames >= UNPACED_FRAMES) _vsync = false;
    } else {
        _shortFrames = 0;
    }
    return _vsync ? 0.0 : wait;
}

}  // namespace engine
