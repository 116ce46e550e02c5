#pragma once
// FramePacer: keeps the main loop at most at a set frame rate when the
// buffer swap does not wait for the display (no vsync, a virtual display, a
// driver that ignores the swap interval). A phone's battery and a shared
// machine's cores pay for every frame drawn for nothing.
//
// It keeps a deadline one period after the last one, so the rate holds
// without drifting; a frame that ran late restarts the schedule from now
// instead of racing to catch up. With a swap that already waits for the
// display, the deadline has passed by the time it is asked and it asks for
// no sleep at all.

namespace engine {

class FramePacer {
public:
    // `frames_per_second` of 0 or less turns pacing off.
    explicit FramePacer(double frames_per_second);

    // The seconds to sleep after the frame that ended at `now` (a steady
    // clock's seconds), and the schedule moved on by one period.
    double sleep_after(double now);

    // Sleeps as sleep_after says, on the steady clock.
    void pace();

private:
    double _period = 0;
    double _deadline = -1;
};

}  // namespace engine
