#pragma once
// What runs the world's frames: the headless backend, the window (or offscreen) backend, later the
// browser's. A runner holds one and needs to know no more than this. The world must outlive it.

#include <filesystem>
#include <string>

namespace engine {

class World;

class Backend {
public:
    virtual ~Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    virtual void RunFrame() = 0;          // one world frame, with the backend's input and drawing
    long long RunFrames(long long count); // stops early once a quit is requested; returns frames run
    virtual double RealTime() const = 0;  // seconds the backend has run, as the world was told
    // The latest frame's screen as a PNG file; false (logged) when it cannot be written or this
    // backend draws nothing.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    // One line: "headless", "offscreen on <GL context>" or "window on <GL context>".
    virtual std::string Describe() const = 0;
    // Whether the coming frames are drawn (all are by default); a run that keeps the pictures of a
    // few frames skips drawing the others. A backend that draws nothing ignores it.
    virtual void SetDrawsFrames(bool /*draws*/) {}

protected:
    explicit Backend(World& world) : m_world(world) {}

    World& m_world;
};

} // namespace engine
