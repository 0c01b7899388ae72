#pragma once

#include <cstdint>

namespace kb {

// The frame's clocks. Game time runs at the time scale; real time is the sum of the frames' lengths.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    // Game seconds of this frame, or of the physics step while one runs.
    static float Delta() { return clock.inPhysicsStep ? kPhysicsStep : clock.delta; }
    static float RealDelta() { return clock.realDelta; }
    // Seconds since the scene began.
    static float Now() { return static_cast<float>(clock.now); }
    static float RealNow() { return static_cast<float>(clock.realNow); }
    static double PreciseNow() { return clock.now; }
    static double PreciseRealNow() { return clock.realNow; }
    static std::int64_t FrameCount() { return clock.frame; }

    static float Scale() { return clock.scale; }
    // Counts from the next frame.
    static void SetScale(float scale) { clock.scale = scale > 0 ? scale : 0; }
    // How far the frame has gone from the last physics step towards the next, 0 to 1.
    static float StepBlend() { return static_cast<float>(clock.unstepped) / kPhysicsStep; }

private:
    friend class Scene;
    struct Clock {
        double now = 0, realNow = 0, unstepped = 0;
        float delta = 0, realDelta = 0, scale = 1;
        std::int64_t frame = 0;
        bool inPhysicsStep = false;
    };
    static Clock clock;
};

}  // namespace kb
