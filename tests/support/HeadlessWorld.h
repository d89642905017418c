#pragma once
// A small world on the headless backend for tests: a temporary data directory (removed afterwards),
// a platform, a world and a frame stepper.

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <filesystem>
#include <memory>

namespace testing_support {

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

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
