#pragma once
// FramePacer: how long a windowed loop waits after a frame, so that a game at rest does not draw
// faster than the display shows. Presenting waits for the display where it offers vsync; where it
// does not (or says it does and presents at once), the loop sleeps out the rest of one refresh.

namespace engine {

class FramePacer {
public:
    static constexpr double DEFAULT_REFRESH_HZ = 60.0;
    // Where presenting waits, a frame lasts one refresh or more; frames shorter than this share of
    // one, this many in a row, show that it does not.
    static constexpr double UNPACED_SHARE = 0.75;
    static constexpr int UNPACED_FRAMES = 30;

    // One refresh in seconds; a rate of 0 or less, or not finite, is unknown and taken as 60 Hz.
    static double PeriodSeconds(double refreshHz);
    // Seconds left of one refresh since the frame started at `frameStart` (0 when none is left).
    // Times are seconds from any fixed point.
    static double WaitSeconds(double frameStart, double now, double refreshHz);

    FramePacer(bool vsync, double refreshHz) : _vsync(vsync), _refreshHz(refreshHz) {}
    void SetRefreshRate(double refreshHz) { _refreshHz = refreshHz; }

    // After a frame, drawing included: how long to wait before the next one.
    double AfterFrame(double frameStart, double now);
    bool trustsVsync() const { return _vsync; }

private:
    bool _vsync;
    double _refreshHz;
    int _shortFrames = 0;
};

}  // namespace engine
