/*
 * Pure arithmetic that shrinks a window to the display and turns a landscape size back to
 * portrait, with no computed side below 1.
 */
#include "engine/backends/sdl/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kTitleBar = 48; // SDL's usable bounds leave the window's own decorations in

int Scaled(int value, double by) {
    return std::max(1, static_cast<int>(std::lround(value * by)));
}

} // namespace

WindowSize FitWindow(WindowSize wanted, WindowSize usable) {
    // Wanted 540 x 960 in usable 1366 x 768 leaves 720 rows, so the scale is 0.75 and the result
    // 405 x 720.
    const int roomHeight = std::max(1, usable.height - kTitleBar);
    const double scale = std::min({1.0, static_cast<double>(roomHeight) / wanted.height,
                                   static_cast<double>(std::max(1, usable.width)) / wanted.width});
    return {Scaled(wanted.width, scale), Scaled(wanted.height, scale)};
}

WindowSize KeepPortrait(WindowSize size, WindowSize shape) {
    // Square counts as portrait; 1000 x 800 in shape 540 x 960 becomes 450 x 800.
    if (size.width <= size.height) return size;
    return {Scaled(size.height, static_cast<double>(shape.width) / shape.height), size.height};
}

} // namespace engine
