// The window fits the usable display in its portrait shape, whatever the screen.
#include "engine/backends/sdl/WindowSize.h"

#include <gtest/gtest.h>

namespace {

using engine::WindowSize;

TEST(WindowSizeTest, TheWindowFitsTheUsableDisplayKeepingItsShape) {
    struct Case {
        WindowSize usable;
        WindowSize expected;
    };
    const Case cases[] = {
        {{1920, 1080 - 32}, {540, 960}}, // room to spare: as asked
        {{2560, 1440}, {540, 960}},      // never larger than asked
        {{1366, 768 - 28}, {389, 692}},  // a 768-pixel screen with a panel: 692 = 740 - the title bar
        {{1024, 600}, {311, 552}},       // a netbook
        {{300, 1900}, {300, 533}},       // a tall narrow display: the width limits
        {{0, 0}, {1, 1}},                // nothing usable reported: at least a pixel
    };
    for (const Case& c : cases) {
        const WindowSize fitted = engine::FitWindow({540, 960}, c.usable);
        EXPECT_EQ(fitted.width, c.expected.width) << c.usable.width << " x " << c.usable.height;
        EXPECT_EQ(fitted.height, c.expected.height) << c.usable.width << " x " << c.usable.height;
    }
}

TEST(WindowSizeTest, ALandscapeResizeGoesBackToPortraitAtItsHeight) {
    const WindowSize shape{540, 960};
    const WindowSize landscape = engine::KeepPortrait({1200, 800}, shape);
    EXPECT_EQ(landscape.width, 450);
    EXPECT_EQ(landscape.height, 800);
    const WindowSize portrait = engine::KeepPortrait({700, 800}, shape);
    EXPECT_EQ(portrait.width, 700) << "a portrait size, even of another shape, is the player's choice";
    EXPECT_EQ(portrait.height, 800);
}

} // namespace
