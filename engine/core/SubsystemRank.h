#pragma once
// The one order of the engine's subsystems: in every phase of a frame, the world runs them by rank,
// lowest first, whichever was made first. Those with no phase of their own are ranked too, beside
// what they serve.

namespace engine {

enum class SubsystemRank {
    Input,          // applies the input fed since the last frame (Input)
    UiEvents,       // routes that input to the UI (EventSystem)
    Physics,        // the colliders that ray casts test (PhysicsWorld)
    Tweens,         // after the components' per-frame steps (TweenManager)
    Animation,      // after the tweens, so that an animated pose wins (AnimationSystem)
    Ads,            // the ad provider's frame (AdTicker)
    Audio,          // mixes the frame's sound (AudioSystem)
    Cameras,        // what the renderer reads: CameraRegistry,
    Canvases,       // CanvasRegistry,
    Fonts,          // FontLibrary,
    RenderSettings, // RenderSettings
    Rendering,      // draws the frame (RenderService)
};

} // namespace engine
