#pragma once
// The input of one world: the primary pointer, every touch, the raw axes, the back key and the
// screen. Backends, automation and tests feed it; fed events are queued and applied in feeding order at
// the next input phase (World frame order), so the "this frame" states hold for exactly one frame.
// Positions are pixels from the screen's bottom-left corner, like Camera's screen points.

#include "engine/core/Subsystem.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};      // pixels from the bottom-left corner
    glm::vec2 deltaPosition{0.f}; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// One applied pointer event, as fed; the UI event system dispatches from these.
struct PointerChange {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Press;
    int id = 0;
    glm::vec2 position{0.f}; // a release keeps the pointer's latest position
};

class Input : public Subsystem {
public:
    Input() : Subsystem(SubsystemRank::Input) {}
    static Input& Of(World& world); // the world's input, added on first use

    // Feeding, applied at the next input phase. Pressing a pointer that is down or releasing one
    // that is not is ignored (logged); moving one that is not down is ignored.
    void PressPointer(int id, glm::vec2 position);
    void MovePointer(int id, glm::vec2 position);
    void ReleasePointer(int id);
    void SetAxis(const std::string& name, float value); // held until set again, clamped to -1..1
    void PressBack();
    // At once: the screen in pixels and its density (0 = unknown); non-positive sizes are refused.
    void SetScreen(int width, int height, float dpi);

    // The primary pointer: a pointer pressed while no primary one is down becomes it, until released.
    bool GetPointerDown() const { return m_pointerDown; }           // it went down this frame
    bool GetPointerUp() const { return m_pointerUp; }               // it came up this frame
    bool GetPointer() const { return m_pointerHeld; }               // it is down
    glm::vec2 PointerPosition() const { return m_pointerPosition; } // latest, kept after release

    // Pointers down, and those released this frame (phase Ended), in the order they went down.
    const std::vector<Touch>& Touches() const { return m_touches; }
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    const std::vector<PointerChange>& PointerChanges() const { return m_changes; } // this frame's

    float GetAxisRaw(std::string_view name) const;  // -1..1 as fed, no smoothing; 0 when never set
    bool GetBackDown() const { return m_backDown; } // the back key was pressed this frame

    int ScreenWidth() const { return m_screenWidth; }   // pixels, 1080 until set
    int ScreenHeight() const { return m_screenHeight; } // pixels, 1920 until set
    float ScreenDpi() const { return m_screenDpi; }     // 0 until set: the device reports none

    void OnInput(World& world) override;

private:
    Touch* FindTouch(int id);
    void Apply(const PointerChange& change);

    std::vector<PointerChange> m_queued;
    std::vector<PointerChange> m_applying;
    std::vector<std::pair<std::string, float>> m_queuedAxes;
    std::vector<std::pair<std::string, float>> m_applyingAxes;
    bool m_backQueued = false;

    std::vector<PointerChange> m_changes;
    std::vector<Touch> m_touches;
    std::map<std::string, float, std::less<>> m_axes;
    int m_primaryId = 0;
    bool m_pointerDown = false;
    bool m_pointerUp = false;
    bool m_pointerHeld = false;
    glm::vec2 m_pointerPosition{0.f};
    bool m_backDown = false;
    int m_screenWidth = 1080;
    int m_screenHeight = 1920;
    float m_screenDpi = 0;
};

} // namespace engine
