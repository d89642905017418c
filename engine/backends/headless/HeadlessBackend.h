#pragma once
// The backend without window or GPU: frames of a fixed length, real time and the device clock
// advancing with them, so that a run with a seed and a script is reproducible. Tests, the
// automation and the demo use it.

#include "engine/backends/Backend.h"
#include "engine/core/World.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(World& world, float frameTime = 1.f / 60.f)
        : Backend(world), m_frameTime(frameTime) {}

    void RunFrame() override; // one frame of the fixed length
    double RealTime() const override { return m_realTime; }
    bool SaveScreenshot(const std::filesystem::path& file) override; // false: nothing is drawn
    std::string Describe() const override { return "headless"; }
    float FrameTime() const { return m_frameTime; }

private:
    float m_frameTime;
    double m_realTime = 0;
};

} // namespace engine
