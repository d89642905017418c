#pragma once
// The clocks of one world, advanced by the frame loop. Seconds throughout.

namespace engine {

struct Time {
    float timeScale = 1;              // scales deltaTime and time; 0 freezes game time
    float fixedDeltaTime = 0.02f;     // the physics step
    float maximumDeltaTime = 1.f / 3; // a longer frame is cut to this (after a stall)

    float deltaTime = 0;             // scaled frame time; the physics step inside a physics step
    float unscaledDeltaTime = 0;     // frame time as measured (capped)
    float smoothDeltaTime = 0;       // deltaTime smoothed over recent frames
    double time = 0;                 // scaled time since start, at the start of this frame
    double unscaledTime = 0;         // unscaled time since start
    double fixedTime = 0;            // time the latest physics step began
    double realtimeSinceStartup = 0; // real time since the world started
    long long frameCount = 0;        // frames begun since start
    bool inFixedStep = false;        // true while physics steps run
};

} // namespace engine
