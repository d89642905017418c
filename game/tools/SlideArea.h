#pragma once
// The surface laid over the play area that turns the player's drag into one displacement per frame,
// in world units of the main camera's view. Each drag event overwrites the pending displacement
// (pixels / screen height * 2 * orthographic size); the per-frame step publishes it as `delta` for
// exactly that frame. The "Horizontal" and "Vertical" axes, while either is held, replace touch.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Tandor::InputControllers {

class SlideArea : public engine::Cloneable<SlideArea, engine::Graphic>,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    SlideArea(); // laid over the whole screen

    bool horizontalOnly = true;  // publish no vertical movement
    glm::vec2 pointerDelta{0.f}; // the latest drag event, world units, not yet published
    glm::vec2 delta{0.f};        // published for this frame, world units

    bool moved() const { return delta != glm::vec2(0.f); }
    bool isMoving() const { return m_touchCount > 0; } // a finger is down, moving or not

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

protected:
    void OnEnable() override; // registers with the InputManager
    void OnStart() override;
    void OnUpdate() override; // publishes the frame's delta
    void OnApplicationPause(bool paused) override;

private:
    std::int32_t m_touchCount = 0; // pointers down on the surface
    bool m_warnedNoCamera = false;
};

} // namespace Tandor::InputControllers
