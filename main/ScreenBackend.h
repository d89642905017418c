#pragma once
// The backend that shows the game: on the desktop the SDL window, or its offscreen renderer for the
// pictures of a headless run; in the browser the page's canvas.

#include "engine/backends/Backend.h"

#include <memory>

namespace engine {
class World;
}

namespace dentist {

bool ScreenAvailable(); // a display to open a window on (always in the browser)

// The window (`windowed`) or the offscreen renderer with frames of `fixedFrameTime`; none (logged)
// when it cannot start.
std::unique_ptr<engine::Backend> MakeScreenBackend(engine::World& world, bool windowed, float fixedFrameTime);

} // namespace dentist
