// Test entry point: a fixed seed, so that a failing random case fails the same way again.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // llvmpipe rasterises on the calling thread and Mesa keeps no shader cache on disk (and so does
    // every game run a test starts): their worker threads, still winding down at exit, can crash
    // LeakSanitizer's thread suspension and fail a test that passed on a busy machine. Without the
    // cache, a run also depends on nothing left by earlier runs.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    testing::InitGoogleTest(&argc, argv);
    engine::Random::Shared().Seed(12345);
    return RUN_ALL_TESTS();
}
