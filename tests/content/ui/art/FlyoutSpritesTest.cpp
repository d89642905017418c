// The fly-out pictures: the coins are the screens' coin, the mood picture a red heart on clear ground.
#include "content/ui/art/FlyoutSprites.h"

#include <gtest/gtest.h>

namespace {

TEST(FlyoutSpritesTest, TheCoinIsTheScreensCoinAndTheMoodAHeartWithClearCorners) {
    const content::UiSprites ui = content::MakeUiSprites();
    const content::FlyoutSprites sprites = content::MakeFlyoutSprites(ui);
    EXPECT_EQ(sprites.coin.texture, ui.coin.texture);
    ASSERT_TRUE(sprites.mood);
    const engine::Texture2D& heart = *sprites.mood.texture;
    ASSERT_EQ(heart.Width(), 128);
    ASSERT_EQ(heart.Height(), 128);
    const engine::Color32 middle = heart.GetPixel(64, 64);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.r, 2 * middle.g) << "red";
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{125, 2}, std::pair{2, 125}, std::pair{125, 125}})
        EXPECT_EQ(heart.GetPixel(x, y).a, 0) << "corner " << x << ", " << y;
}

} // namespace
