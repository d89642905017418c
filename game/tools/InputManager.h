#pragma once
// The scene's one access point to the drag input: the tools and the gameplay read the frame's drag
// through these static properties and never see the slide area that produces it. Without a
// registered slide area they read as not moving with a zero delta.

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

#include <glm/vec2.hpp>

namespace Tandor::InputControllers {

class SlideArea;

class InputManager : public Singleton<InputManager> {
public:
    float m_sensitivity = 1; // scales every published delta

    static InputManager* singleton() { return Instance(); } // the manager created first, none when gone
    static float sensitivity();           // the manager's m_sensitivity; 1 without a manager
    static void sensitivity(float value); // ignored (logged) without a manager
    static glm::vec2 moveDelta();         // the slide area's delta times the sensitivity, world units
    static bool isMoving();               // a finger is down on the slide area
    static void SetSlideArea(SlideArea& slideArea); // the surface that publishes the drag

private:
    static SlideArea* Surface(); // the registered slide area, none when none

    engine::Ref<SlideArea> m_slideArea;
};

} // namespace Tandor::InputControllers
