#pragma once
// The backend without window or GPU: frames of a fixed length, real time and the device clock
// advancing with them, so that a run with a seed and a script is reproducible. Tests, the
// automation and the demo use it.

#include "engine/core/World.h"

namespace engine {

class HeadlessBackend {
public:
    explicit HeadlessBackend(World& world, float frameTime = 1.f / 60.f)
        : m_world(world), m_frameTime(frameTime) {}

    void RunFrame();                      // one frame of the fixed length
    long long RunFrames(long long count); // stops early once a quit is requested; returns frames run
    double RealTime() const { return m_realTime; }
    float FrameTime() const { return m_frameTime; }

private:
    World& m_world;
    float m_frameTime;
    double m_realTime = 0;
};

} // namespace engine
