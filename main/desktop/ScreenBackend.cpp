/*
 * Creates the SDL backend that draws the game, either in a window with an icon or offscreen with a
 * fixed frame time.
 */
#include "main/ScreenBackend.h"

#include "content/ui/art/AppIcon.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Log.h"

namespace dentist {

bool ScreenAvailable() {
    return engine::SdlBackend::DisplayAvailable();
}

std::unique_ptr<engine::Backend> MakeScreenBackend(engine::World& world, bool windowed,
                                                   float fixedFrameTime) {
    engine::SdlBackendSettings settings;
    settings.title = "Dentist";
    settings.offscreen = !windowed;
    if (windowed) settings.icon = content::DrawAppIcon(128);
    // A windowed run ignores the caller's value and keeps the default of the settings.
    if (!windowed) settings.fixedFrameTime = fixedFrameTime; // reproducible pictures
    std::string error;
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::Create(world, settings, error);
    // The caller gets a null pointer on failure; the reason goes only to the log.
    if (!backend) engine::Log::Error("cannot render: " + error);
    return backend;
}

} // namespace dentist
