#pragma once
// The running game as the automation drives it: its world, and how the backend runs a frame and
// takes a picture. The runner fills it from its backend.

#include <filesystem>
#include <functional>

namespace engine {
class World;
}

namespace dentist::automation {

struct GameHost {
    engine::World* world = nullptr;
    std::function<void()> runFrame;                                   // one frame of the backend
    std::function<bool(const std::filesystem::path&)> saveScreenshot; // empty: no renderer
};

} // namespace dentist::automation
