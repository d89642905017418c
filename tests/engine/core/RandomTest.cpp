// Points inside the unit circle cover the disc evenly: never outside it, as many per area near the
// edge as near the centre, and as many in each quarter.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

TEST(RandomTest, InsideUnitCircleIsUniformOverTheDisc) {
    engine::Random& random = engine::Random::Shared();
    random.Seed(7);
    constexpr int kDraws = 40000;
    int inner = 0; // within radius 0.5: a quarter of the area
    int outer = 0; // beyond radius 0.9: 0.19 of it
    int quarters[4] = {};
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec2 p = random.InsideUnitCircle();
        const float r = glm::length(p);
        ASSERT_LE(r, 1.f + 1e-6f);
        inner += r < 0.5f ? 1 : 0;
        outer += r > 0.9f ? 1 : 0;
        ++quarters[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
    }
    EXPECT_NEAR(static_cast<float>(inner) / kDraws, 0.25f, 0.01f);
    EXPECT_NEAR(static_cast<float>(outer) / kDraws, 0.19f, 0.01f);
    for (const int quarter : quarters)
        EXPECT_NEAR(static_cast<float>(quarter) / kDraws, 0.25f, 0.01f);
}

} // namespace
