#pragma once
// The window backend: an SDL2 window (portrait, resizable, high-DPI aware) with an OpenGL 3.3 core
// context through epoxy, or OpenGL ES 3.0 (the web build's path); it installs the Renderer into the
// world, feeds the machine's input to engine::Input and runs the frame loop at the rate the game
// asks for. Without a display the same code renders offscreen: SDL's "offscreen" video driver with
// Mesa's llvmpipe, into the renderer's RGBA8 screen, from which screenshots are taken.
//
// The window opens at the size asked, scaled down in its shape to fit the display's usable area,
// with the settings' icon; it stays portrait when resized, and F11 toggles fullscreen.
//
// Input: the mouse is the primary pointer (id 0) and each SDL finger a pointer of its own (ids from
// 1), in drawable pixels from the bottom-left corner; Escape is the back key; the arrow keys set the
// raw axes "Horizontal" and "Vertical". Losing focus or being minimised pauses the application and
// getting them back resumes it; closing the window requests the quit, after which the caller runs
// World::Quit. The world must outlive the backend.

#include "engine/backends/Backend.h"
#include "engine/backends/gl/Renderer.h"
#include "engine/backends/sdl/SdlAudioOutput.h"
#include "engine/core/World.h"

#include <map>
#include <memory>
#include <set>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct SdlBackendSettings {
    int width = 540; // window size in screen points; offscreen, in pixels
    int height = 960;
    bool offscreen = false;   // render without showing a window (no display needed)
    float fixedFrameTime = 0; // > 0: every frame lasts exactly this, unpaced, and steps the device
                              // clock (reproducible runs); 0: measured frames, the clock on real time
    bool gles = false;        // an OpenGL ES 3.0 context and shaders instead of OpenGL 3.3 core
    std::string title;        // the window's caption
    std::shared_ptr<const Texture2D> icon; // the window's icon (row 0 at the bottom); none: SDL's
};

class SdlBackend final : public Backend {
public:
    // Opens the window (or the offscreen surface) with its GL context and adds the renderer to
    // `world`; none when that fails, with the reason in `error`.
    static std::unique_ptr<SdlBackend> Create(World& world, const SdlBackendSettings& settings,
                                              std::string& error);
    // Releases the renderer's GPU objects, then the context and the window. SDL's video stays up
    // for the rest of the process (the first backend of a process picks the video driver).
    ~SdlBackend() override;

    static bool DisplayAvailable(); // DISPLAY or WAYLAND_DISPLAY is set

    void RunFrame() override; // events, one world frame, presenting, pacing
    double RealTime() const override { return m_realTime; }
    bool SaveScreenshot(const std::filesystem::path& file) override;
    std::string Describe() const override; // "window on ..." or "offscreen on ...": the GL context
    void SetDrawsFrames(bool draws) override { m_renderer->SetDrawsFrames(draws); }

    Renderer& GetRenderer() { return *m_renderer; }
    // The GL context, as the driver names it (version and renderer).
    const std::string& ContextDescription() const { return m_contextDescription; }

private:
    SdlBackend(World& world, SdlBackendSettings settings);
    bool Open(std::string& error);
    void PollEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event, bool down);
    void PlaceWindow();  // fits the display, and shows the icon
    void KeepPortrait(); // a landscape resize goes back to portrait
    void ToggleFullscreen();
    void UpdateScreen();          // drawable size and dpi to Input and the renderer
    void UpdatePaused();          // focus and minimised state to the world
    void ReleaseAllPointers();    // nothing stays held after the window loses the pointer
    void ApplySwapInterval();     // Platform::VSyncCount, when it changed
    float NextFrameTime();        // measured (capped by the world) or fixed
    void Pace(double frameStart); // sleeps out the rest of the target frame time without vsync
    glm::vec2 ToPixels(float windowX, float windowY) const; // window points, top-left -> pixels, bottom-left
    void LogOnce(const std::string& what, const std::string& message);

    SdlBackendSettings m_settings;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    Renderer* m_renderer = nullptr; // owned by the world
    std::string m_contextDescription;
    std::unique_ptr<SdlAudioOutput> m_audio; // windowed only: offscreen runs are headless and silent

    int m_drawableWidth = 0;
    int m_drawableHeight = 0;
    bool m_focused = true;
    bool m_minimised = false;
    bool m_mouseDown = false;
    std::map<long long, int> m_fingers;                // SDL finger id -> pointer id
    int m_left = 0, m_right = 0, m_up = 0, m_down = 0; // arrow keys held
    int m_swapInterval = -1;                           // as last set; -1 before the first
    bool m_vsyncWorks = false;

    double m_startTime = 0; // seconds on the performance counter when the backend opened
    double m_realTime = 0;
    double m_lastFrameStart = -1;   // seconds on the performance counter; -1 before the first frame
    std::set<std::string> m_logged; // what this backend could not do, said once each
};

} // namespace engine
