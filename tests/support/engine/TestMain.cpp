// Test entry point: a fixed seed, so that a failing random case fails the same way again, and a watch
// on the engine log, so that an error no test expected fails the test that logged it.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/engine/ExpectedLogErrors.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Watches for the whole program, so that an error in a suite's set-up counts as well.
class LogErrorListener : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        engine::Log::SetObserver([](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) testing_support::CheckErrorLine(line, "the engine log");
        });
    }
    void OnTestProgramEnd(const testing::UnitTest&) override { engine::Log::SetObserver({}); }
};

} // namespace

int main(int argc, char** argv) {
    // llvmpipe rasterises on the calling thread and Mesa keeps no shader cache on disk (and so does
    // every game run a test starts): their worker threads, still winding down at exit, can crash
    // LeakSanitizer's thread suspension and fail a test that passed on a busy machine. Without the
    // cache, a run also depends on nothing left by earlier runs.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LogErrorListener);
    engine::Random::Shared().Seed(12345);
    return RUN_ALL_TESTS();
}
