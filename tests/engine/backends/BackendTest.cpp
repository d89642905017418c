// What every backend keeps, seen through the interface alone: frames until a quit, real time in
// fixed frames, a picture only where something is drawn, one line saying what it is. The offscreen
// case is skipped (saying why) where no GL context can be made.
#include "engine/backends/Backend.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/platform/Platform.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// Runs the same tests against a backend that draws nothing and one that draws offscreen, chosen by
// a bool parameter. The tests hold the backend only through the base interface, so they check what
// both must share and branch on the parameter just where drawing makes a difference. Fixed frame
// times make the elapsed time exact to compare, however long the frames really take.
constexpr float kFrameTime = 1.f / 60.f;

class BackendTest : public testing::TestWithParam<bool> {
protected:
    bool Draws() const { return GetParam(); }

    void SetUp() override {
        if (!Draws()) {
            backend = std::make_unique<engine::HeadlessBackend>(*w.world, kFrameTime);
            return;
        }
        engine::SdlBackendSettings settings;
        settings.offscreen = true;
        settings.width = 32;
        settings.height = 48;
        settings.fixedFrameTime = kFrameTime;
        std::string error;
        backend = engine::SdlBackend::Create(*w.world, settings, error);
        // Skipping in SetUp also keeps the test body from running, so the bodies can use the
        // backend without checking it for null.
        if (!backend) GTEST_SKIP() << "no offscreen GL context: " << error;
    }

    testing_support::HeadlessWorld w;
    // Declared after the world it was made with, so it is destroyed first.
    std::unique_ptr<engine::Backend> backend;
};

INSTANTIATE_TEST_SUITE_P(Backends, BackendTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& draws) {
                             // Becomes the end of the test's name, so a failure tells which
                             // backend it came from.
                             return draws.param ? "Offscreen" : "Headless";
                         });

TEST_P(BackendTest, RunsFixedFramesUntilAQuitIsRequested) {
    EXPECT_EQ(backend->RunFrames(3), 3);
    EXPECT_NEAR(backend->RealTime(), 3 * kFrameTime, 1e-6);
    w.platform->RequestQuit();
    // After a quit request no frame is run, and the clock stays at 3/60 = 0.05 s.
    EXPECT_EQ(backend->RunFrames(5), 0);
    EXPECT_NEAR(backend->RealTime(), 3 * kFrameTime, 1e-6);
}

TEST_P(BackendTest, SaysWhatItIsAndTakesPicturesOnlyWhereItDraws) {
    backend->RunFrame();
    const std::string line = backend->Describe();
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    if (Draws())
        EXPECT_EQ(line.rfind("offscreen on ", 0), 0u) << line;
    else
        EXPECT_EQ(line, "headless");
    const std::filesystem::path file = w.directory.Path() / "screen.png";
    // Optional, because the error is due only where nothing is drawn; it is filled before the call
    // that logs it.
    std::optional<testing_support::ExpectedLogErrors> refused;
    if (!Draws()) refused.emplace(std::initializer_list<std::string>{"this backend draws nothing"});
    EXPECT_EQ(backend->SaveScreenshot(file), Draws());
    // The result and the file must agree: a refused screenshot leaves no file behind.
    EXPECT_EQ(std::filesystem::exists(file), Draws());
}

} // namespace
