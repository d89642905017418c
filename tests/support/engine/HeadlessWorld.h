#pragma once
// A small world on the headless backend for tests: a temporary data directory (removed afterwards),
// a platform, a world and a frame stepper.

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/engine/TempDirectory.h"

#include <memory>

namespace testing_support {

struct HeadlessWorld {
    explicit HeadlessWorld(engine::PlatformSettings settings = {});

    TempDirectory directory;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessBackend> backend;

    void Step(long long frames = 1) { backend->RunFrames(frames); }
    engine::Object& Create(const char* name) { return world->CreateObject(name); }
};

} // namespace testing_support
