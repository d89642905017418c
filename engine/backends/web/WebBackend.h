#pragma once
// The browser backend: a WebGL 2 context (the renderer's GL ES 3.0 dialect) on the page's canvas,
// sized to its CSS box at the device pixel ratio; each RunFrame waits for the browser's next
// animation frame, so the blocking runners (plain frames, the bot, scripts) play at the display's
// rate while the page stays responsive (the build runs under Asyncify).
//
// Input: the mouse is the primary pointer (id 0) and each touch a pointer of its own (ids from 1),
// in canvas pixels from the bottom-left corner; Escape (the browser's back) is the back key; the
// arrow keys set the raw axes "Horizontal" and "Vertical". The page being hidden pauses the
// application (which saves) and flushes the data directory to the browser's storage; being shown
// again resumes it. Sound plays through Web Audio once the player has touched or clicked the page.
// The world must outlive the backend.

#include "engine/backends/Backend.h"
#include "engine/backends/gl/Renderer.h"
#include "engine/backends/web/WebAudioOutput.h"
#include "engine/core/World.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class WebBackend final : public Backend {
public:
    // Opens the WebGL 2 context on the canvas "#canvas" and adds the renderer to `world`; none when
    // that fails, with the reason in `error`.
    static std::unique_ptr<WebBackend> Create(World& world, std::string& error);
    ~WebBackend() override; // removes the page's callbacks and releases the renderer's GPU objects

    void RunFrame() override; // waits for an animation frame, runs the world, presents
    double RealTime() const override { return m_realTime; }
    bool SaveScreenshot(const std::filesystem::path& file) override;
    std::string Describe() const override { return "browser on " + m_contextDescription; }
    void SetDrawsFrames(bool draws) override { m_renderer->SetDrawsFrames(draws); }

    // Writes the data directory's files to the browser's persistent storage (IndexedDB).
    static void FlushStorage();

    // The page's events, public for the C callbacks that receive them.
    void OnTouch(int eventType, int touchId, float cssX, float cssY);
    void OnMouse(int eventType, float cssX, float cssY);
    void OnKey(const std::string& key, bool down);
    void OnVisibility(bool hidden);

private:
    explicit WebBackend(World& world) : Backend(world) {}
    bool Open(std::string& error);
    void UpdateScreen(); // the canvas's size at the device pixel ratio, to Input and the renderer
    glm::vec2 ToPixels(float cssX, float cssY) const;
    void ReleaseAllPointers();

    Renderer* m_renderer = nullptr; // owned by the world
    std::unique_ptr<WebAudioOutput> m_audio;
    int m_context = 0;
    std::string m_contextDescription;
    int m_width = 0; // canvas pixels
    int m_height = 0;
    double m_pixelRatio = 1;
    bool m_mouseDown = false;
    std::map<int, int> m_touches; // browser touch id -> pointer id
    int m_left = 0, m_right = 0, m_up = 0, m_down = 0;
    double m_startTime = 0; // milliseconds on the page's clock when the backend opened
    double m_lastFrame = -1;
    double m_realTime = 0;
};

} // namespace engine
