/*
 * Gathers fed pointer, axis and back-key events in queues and turns them into one frame's state
 * when OnInput runs. The feeding methods only append to a queue or set a flag, so what readers see
 * of them holds still between two OnInput calls; SetScreen alone takes effect at once. OnInput
 * first ages the last frame's touches, then hands each queued change to Apply, which updates the
 * touches, the primary pointer and the list of applied changes.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <memory>

namespace engine {

Input& Input::Of(World& world) {
    if (auto* existing = world.GetSubsystem<Input>()) return *existing;
    return world.AddSubsystem(std::make_unique<Input>());
}

void Input::PressPointer(int id, glm::vec2 position) {
    m_queued.push_back({PointerChange::Kind::Press, id, position});
}

void Input::MovePointer(int id, glm::vec2 position) {
    m_queued.push_back({PointerChange::Kind::Move, id, position});
}

void Input::ReleasePointer(int id) {
    m_queued.push_back({PointerChange::Kind::Release, id, {}});
}

void Input::SetAxis(const std::string& name, float value) {
    m_queuedAxes.emplace_back(name, std::clamp(value, -1.f, 1.f));
}

void Input::PressBack() {
    m_backQueued = true;
}

void Input::SetScreen(int width, int height, float dpi) {
    if (width <= 0 || height <= 0) {
        Log::Error("Input: refused a screen of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels");
        return;
    }
    m_screenWidth = width;
    m_screenHeight = height;
    m_screenDpi = std::max(dpi, 0.f);
}

float Input::GetAxisRaw(std::string_view name) const {
    const auto it = m_axes.find(name);
    return it == m_axes.end() ? 0.f : it->second;
}

// Passes over ended touches: a pointer released and pressed again within one frame still has its
// old touch listed, and the new press must not count as a repeat. The result points into
// m_touches, so adding a touch may invalidate it.
Touch* Input::FindTouch(int id) {
    const auto it = std::find_if(m_touches.begin(), m_touches.end(), [id](const Touch& t) {
        return t.fingerId == id && t.phase != TouchPhase::Ended;
    });
    return it == m_touches.end() ? nullptr : &*it;
}

void Input::OnInput(World& /*world*/) {
    m_changes.clear();
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.f);
    }
    m_pointerDown = false;
    m_pointerUp = false;

    // The queues trade places with their last frame's copies, so that feeding reuses their room.
    m_applying.swap(m_queued);
    m_queued.clear();
    for (const PointerChange& change : m_applying)
        Apply(change);
    m_applyingAxes.swap(m_queuedAxes);
    m_queuedAxes.clear();
    // When one axis was set several times since the last frame, the value fed last wins.
    for (const auto& [name, value] : m_applyingAxes)
        m_axes[name] = value;
    m_backDown = std::exchange(m_backQueued, false);
}

void Input::Apply(const PointerChange& change) {
    Touch* touch = FindTouch(change.id);
    const bool primary = m_pointerHeld && change.id == m_primaryId;
    PointerChange applied = change;
    switch (change.kind) {
    case PointerChange::Kind::Press:
        if (touch) {
            Log::Warning("Input: pointer " + std::to_string(change.id) + " pressed while already down");
            return;
        }
        m_touches.push_back({change.id, change.position, glm::vec2(0.f), TouchPhase::Began});
        if (!m_pointerHeld) {
            m_primaryId = change.id;
            m_pointerHeld = true;
            m_pointerDown = true;
            m_pointerPosition = change.position;
        }
        break;
    case PointerChange::Kind::Move:
        if (!touch) return; // hovering: nothing is pressed
        // Moves within one frame add up: from x 10 to 14 and then to 20 gives a delta of 10, not
        // 6.
        touch->deltaPosition += change.position - touch->position;
        touch->position = change.position;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        if (primary) m_pointerPosition = change.position;
        break;
    case PointerChange::Kind::Release:
        if (!touch) {
            Log::Warning("Input: pointer " + std::to_string(change.id) + " released while not down");
            return;
        }
        touch->phase = TouchPhase::Ended;
        // The queued release carries no position, so the touch's last one is filled in for readers
        // of the changes.
        applied.position = touch->position;
        // m_pointerDown stays set, so a press and release fed in one frame show both. Other
        // touches still down do not take over as primary; the next press does.
        if (primary) {
            m_pointerHeld = false;
            m_pointerUp = true;
        }
        break;
    }
    m_changes.push_back(applied);
}

} // namespace engine
