// Test entry point: a fixed seed, so that a failing random case fails the same way again.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // llvmpipe rasterises on the calling thread (and so does every game run a test starts): its
    // worker threads, still winding down at exit, can crash LeakSanitizer's thread suspension and
    // fail a test that passed.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleTest(&argc, argv);
    engine::Random::Shared().Seed(12345);
    return RUN_ALL_TESTS();
}
