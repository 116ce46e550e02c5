#include "engine/platform/frame_pacer.h"

#include <chrono>
#include <thread>

namespace engine {

FramePacer::FramePacer(double frames_per_second) : _period(frames_per_second > 0 ? 1.0 / frames_per_second : 0) {}

double FramePacer::sleep_after(double now) {
    if (_period <= 0) return 0;
    if (_deadline < 0 || now >= _deadline) {
        // The first frame, or one that took a whole period or more by
        // itself (the swap waited, or the frame was heavy): start again.
        _deadline = now + _period;
        return 0;
    }
    const double wait = _deadline - now;
    _deadline += _period;
    return wait;
}

void FramePacer::pace() {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const double wait = sleep_after(now);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace engine
