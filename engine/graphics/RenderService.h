#pragma once
// The renderer of a world, as cameras see it: installed as a subsystem by a backend that draws.
// A headless world has none, and Camera::Render() then leaves the camera's target as it is.

#include "engine/core/Subsystem.h"

namespace engine {

class Camera;
class Texture2D;

class RenderService : public Subsystem {
public:
    RenderService() : Subsystem(SubsystemRank::Rendering) {}
    // Draws what `camera` sees into its target texture (the screen when it has none), now.
    virtual void RenderCamera(Camera& camera) = 0;
    // The screen as last drawn (bottom row first), read back now; none when nothing draws a screen.
    virtual const Texture2D* ReadScreenPixels() { return nullptr; }
};

} // namespace engine
