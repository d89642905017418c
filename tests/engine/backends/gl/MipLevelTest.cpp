// The mipmap levels the renderer builds on the CPU: each texel the rounded mean of the block under it,
// rebuilt whole or over a change.
#include "engine/backends/gl/detail/MipLevel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color32;

TEST(MipLevelTest, EachTexelIsTheRoundedMeanOfTheBlockUnderIt) {
    struct Case {
        const char* what;
        int width, height;
        // Only red varies. Blue and alpha are 255 in every source texel, so their means must come
        // out as 255 too.
        std::vector<unsigned char> reds; // row by row
        int nextWidth, nextHeight;
        std::vector<unsigned char> expected;
    };
    // In the first case the sum 2 over 4 texels is 0.5, rounded up to 1; in the second, 700 / 4 =
    // 175. The odd column of 250s must not count: averaging all six texels would give 90. The
    // single column averages pairs, (0 + 100) / 2 = 50.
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
        // An ASSERT, because the loop below indexes `expected` by the size of `to`.
        ASSERT_EQ(to.size(), static_cast<std::size_t>(c.nextWidth * c.nextHeight)) << c.what;
        for (std::size_t i = 0; i < to.size(); ++i) {
            EXPECT_EQ(to[i].r, c.expected[i]) << c.what << ", texel " << i;
            EXPECT_EQ(to[i].b, 255) << c.what;
            EXPECT_EQ(to[i].a, 255) << c.what;
        }
    }
}

// After a change to a rectangle of a level, rebuilding the next level over that rectangle alone gives
// the same texels as rebuilding it whole, odd sizes and borders included.
TEST(MipLevelTest, UpdatingTheTexelsOverAChangeMatchesARebuild) {
    // `changed` is in texels of the larger level and may run over its border; `rebuilt` is in
    // texels of the next level.
    struct Case {
        const char* what;
        int width, height;
        engine::TexelRect changed;
        engine::TexelRect rebuilt;
    };
    // On odd bounds, columns 3..4 and rows 1..3 halve to columns 1..2 and rows 0..1, hence {1, 0,
    // 2, 2}. For 7 x 5 the next level is 3 x 2: columns 5..6 would halve to 2..3, but 3 doesn't
    // exist, so one texel is left.
    const Case cases[] = {
        {"inside, on even bounds", 8, 8, {2, 4, 2, 2}, {1, 2, 1, 1}},
        {"inside, on odd bounds", 8, 8, {3, 1, 2, 3}, {1, 0, 2, 2}},
        {"over the far corner of an odd size", 7, 5, {5, 3, 4, 4}, {2, 1, 1, 1}},
        {"over the near corner", 8, 6, {-2, -1, 3, 2}, {0, 0, 1, 1}},
        {"a single column", 1, 8, {0, 5, 1, 1}, {0, 2, 1, 1}},
        {"outside", 8, 8, {9, 9, 2, 2}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Color32> from(static_cast<std::size_t>(c.width * c.height));
        for (std::size_t i = 0; i < from.size(); ++i)
            from[i] = Color32(static_cast<unsigned char>(i * 37), static_cast<unsigned char>(i * 11), 9, 255);
        std::vector<Color32> kept;
        // Built before the change, so that `kept` is out of date when the partial update gets it.
        engine::NextMipLevel(from.data(), c.width, c.height, kept);
        // Clipped for the writes below, which would otherwise index outside `from`. The update
        // still gets the unclipped rectangle and has to cope with the borders itself.
        const engine::TexelRect inside = c.changed.Clipped(c.width, c.height);
        for (int y = inside.y; y < inside.y + inside.height; ++y)
            for (int x = inside.x; x < inside.x + inside.width; ++x)
                from[static_cast<std::size_t>(y * c.width + x)] = Color32(250, 3, 77, 128);
        const engine::TexelRect rebuilt =
            engine::UpdateNextMipLevel(from.data(), c.width, c.height, c.changed, kept);
        std::vector<Color32> whole;
        engine::NextMipLevel(from.data(), c.width, c.height, whole);
        EXPECT_EQ(rebuilt, c.rebuilt) << c.what;
        // Comparing the whole level also catches a texel left stale outside the returned
        // rectangle.
        EXPECT_EQ(kept, whole) << c.what;
    }
}

} // namespace
