#include "main/ScreenBackend.h"

#include "engine/backends/web/WebBackend.h"
#include "engine/core/Log.h"

namespace dentist {

bool ScreenAvailable() {
    return true;
}

// The page always shows the game: there is no offscreen run in the browser.
std::unique_ptr<engine::Backend> MakeScreenBackend(engine::World& world, bool /*windowed*/,
                                                   float /*fixedFrameTime*/) {
    std::string error;
    std::unique_ptr<engine::WebBackend> backend = engine::WebBackend::Create(world, error);
    if (!backend) engine::Log::Error("cannot render: " + error);
    return backend;
}

} // namespace dentist
