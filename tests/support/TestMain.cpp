// Test entry point: a fixed seed, so that a failing random case fails the same way again.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Random::Shared().Seed(12345);
    return RUN_ALL_TESTS();
}
