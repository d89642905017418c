/*
 * Collects pointer events into pointerDelta and hands it over as delta once per frame, where
 * InputManager's readers find it. The touch count is kept apart from the movement, so a resting
 * finger still counts as moving while its delta is zero.
 */
#include "game/tools/SlideArea.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/tools/InputManager.h"

#include <utility>

namespace Tandor::InputControllers {

SlideArea::SlideArea() {
    fullScreen = true;
}

void SlideArea::OnEnable() {
    Graphic::OnEnable();
    m_touchCount = 0;
    InputManager::SetSlideArea(*this);
}

void SlideArea::OnStart() {
    pointerDelta = glm::vec2(0.f);
    delta = glm::vec2(0.f);
}

void SlideArea::OnPointerDown(const engine::PointerEventData& /*event*/) {
    ++m_touchCount;
    pointerDelta = glm::vec2(0.f);
}

void SlideArea::OnDrag(const engine::PointerEventData& event) {
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera) {
        if (!std::exchange(m_warnedNoCamera, true))
            engine::Log::Warning("SlideArea: no main camera to measure the drag in; drags are dropped");
        return;
    }
    const auto screenHeight = static_cast<float>(engine::Input::Of(GetWorld()).ScreenHeight());
    // With an orthographic size of 5 on a screen 1080 pixels high, a drag of 108 pixels gives 108
    // / 1080 * 2 * 5 = 1 world unit.
    pointerDelta = event.delta / screenHeight * 2.f * camera->orthographicSize;
}

void SlideArea::OnPointerUp(const engine::PointerEventData& /*event*/) {
    if (m_touchCount >= 1) --m_touchCount; // a release without its press is ignored
    pointerDelta = glm::vec2(0.f);
}

void SlideArea::OnUpdate() {
    const engine::Input& input = engine::Input::Of(GetWorld());
    const glm::vec2 axes(input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical"));
    if (axes != glm::vec2(0.f)) {
        // A held axis moves 2 units per second, 0.04 in a frame of 0.02 s. It leaves the touch
        // count alone, so isMoving() stays false without a finger.
        delta = axes * GetTime().deltaTime * 2.f; // a pending drag waits until the axes are released
    } else {
        delta = pointerDelta;
        // Cleared once published, or a finger at rest would repeat its last drag every frame.
        pointerDelta = glm::vec2(0.f);
    }
    if (horizontalOnly) delta.y = 0;
}

void SlideArea::OnApplicationPause(bool /*paused*/) {
    // A press under way before the pause may never see its release.
    m_touchCount = 0;
    pointerDelta = glm::vec2(0.f);
}

} // namespace Tandor::InputControllers
