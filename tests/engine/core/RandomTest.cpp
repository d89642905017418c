// A seed gives the same draws on every standard library: the first draws of a seed are pinned, so
// any change to the generator or its reductions shows. Points inside the unit circle cover the disc
// evenly: never outside it, as many per area near the edge as near the centre, and in each quarter.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace {

TEST(RandomTest, ASeedGivesTheSameFirstIntegerDrawsEverywhere) {
    struct Case {
        int lo, hi;
        std::vector<int> first;
    };
    const Case cases[] = {
        {0, 10, {6, 7, 2, 3, 0, 1, 9, 5}},
        {-1000000000, 2000000000, {838053635, 1384148198, -203028580, 2891542}},
        {-2147483647 - 1, 2147483647, {483976435, 1265795865, -1006494920, -711688190}},
        {5, 5, {5, 5}}, // an empty range gives lo
    };
    engine::Random& random = engine::Random::Shared();
    for (const Case& c : cases) {
        random.Seed(2024);
        std::vector<int> drawn;
        for (std::size_t i = 0; i < c.first.size(); ++i)
            drawn.push_back(random.Range(c.lo, c.hi));
        EXPECT_EQ(drawn, c.first) << "[" << c.lo << ", " << c.hi << ")";
    }
}

TEST(RandomTest, ASeedGivesTheSameFirstFloatDrawsEverywhere) {
    engine::Random& random = engine::Random::Shared();
    random.Seed(2024);
    for (const float expected : {0.612684548f, 0.79471612f, 0.265657157f, 0.33429721f})
        EXPECT_EQ(random.Value(), expected);
}

TEST(RandomTest, EveryIntegerOfASmallRangeIsAsLikely) {
    engine::Random& random = engine::Random::Shared();
    random.Seed(11);
    constexpr int kDraws = 30000;
    int counts[3] = {};
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LE(value, 1);
        ++counts[value + 1];
    }
    for (const int count : counts)
        EXPECT_NEAR(static_cast<float>(count) / kDraws, 1.f / 3, 0.01f);
}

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
