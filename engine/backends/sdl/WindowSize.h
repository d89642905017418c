#pragma once
// The window's size on the display: as asked when it fits, else the largest of the same portrait
// shape that does.

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// `wanted` scaled down (never up) to fit `usable` (the display without its panels) less the room
// the window's title bar takes, keeping its aspect; at least 1 x 1.
WindowSize FitWindow(WindowSize wanted, WindowSize usable);

// A landscape size made portrait again at the same height, in the aspect of `shape`.
WindowSize KeepPortrait(WindowSize size, WindowSize shape);

} // namespace engine
