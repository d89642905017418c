// The mipmap levels the renderer builds on the CPU: each texel the rounded mean of the block under it.
#include "engine/backends/gl/detail/MipLevel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color32;

TEST(MipLevelTest, EachTexelIsTheRoundedMeanOfTheBlockUnderIt) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<unsigned char> reds; // row by row
        int nextWidth, nextHeight;
        std::vector<unsigned char> expected;
    };
    const Case cases[] = {
        {"2 x 2 to one, rounded", 2, 2, {0, 1, 1, 0}, 1, 1, {1}},
        {"4 x 2 to two", 4, 2, {0, 0, 200, 200, 0, 0, 200, 100}, 2, 1, {0, 175}},
        {"an odd last column left out", 3, 2, {10, 10, 250, 10, 10, 250}, 1, 1, {10}},
        {"a single column halves its rows only", 1, 4, {0, 100, 40, 40}, 1, 2, {50, 40}},
    };
    for (const Case& c : cases) {
        std::vector<Color32> from;
        for (unsigned char red : c.reds)
            from.emplace_back(red, 0, 255, 255);
        std::vector<Color32> to;
        engine::NextMipLevel(from.data(), c.width, c.height, to);
        ASSERT_EQ(to.size(), static_cast<std::size_t>(c.nextWidth * c.nextHeight)) << c.what;
        for (std::size_t i = 0; i < to.size(); ++i) {
            EXPECT_EQ(to[i].r, c.expected[i]) << c.what << ", texel " << i;
            EXPECT_EQ(to[i].b, 255) << c.what;
            EXPECT_EQ(to[i].a, 255) << c.what;
        }
    }
}

} // namespace
