// The least a rendered run can weigh: the offscreen GL context and the renderer with its shaders,
// a second of frames of an empty world (the renderer builds its shader variants over its first
// frames). Its peak memory, next to the game's, shows how much of the game's is llvmpipe's own.
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <iostream>
#include <malloc.h>
#include <string>

int main() {
    mallopt(M_ARENA_MAX, 1);       // as the game does
    engine::Platform platform({}); // no data directory: nothing is written
    engine::World world(platform);
    engine::SdlBackendSettings offscreen;
    offscreen.offscreen = true;
    offscreen.fixedFrameTime = 1.f / 60.f;
    std::string error;
    const auto backend = engine::SdlBackend::Create(world, offscreen, error);
    if (!backend) {
        std::cerr << "no offscreen GL: " << error << "\n";
        return 1;
    }
    backend->RunFrames(60);
    return 0;
}
