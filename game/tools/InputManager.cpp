/*
 * Gives static access to the scene's input manager and the slide area registered with it. Without
 * a manager, reads fall back to neutral values, while writes log a message and change nothing.
 */
#include "game/tools/InputManager.h"

#include "engine/core/Log.h"
#include "game/tools/SlideArea.h"

namespace Tandor::InputControllers {

float InputManager::sensitivity() {
    const InputManager* manager = singleton();
    return manager ? manager->m_sensitivity : 1.f;
}

void InputManager::sensitivity(float value) {
    InputManager* manager = singleton();
    if (!manager) {
        engine::Log::Warning("InputManager: no input manager in the scene; the sensitivity is not set");
        return;
    }
    manager->m_sensitivity = value;
}

SlideArea* InputManager::Surface() {
    const InputManager* manager = singleton();
    return manager ? manager->m_slideArea.Get() : nullptr;
}

glm::vec2 InputManager::moveDelta() {
    const SlideArea* surface = Surface();
    // A delta of (4, -2) at sensitivity 1.5 gives (6, -3); with no surface the movement is zero.
    return surface ? surface->delta * sensitivity() : glm::vec2(0.f);
}

bool InputManager::isMoving() {
    const SlideArea* surface = Surface();
    return surface && surface->isMoving();
}

void InputManager::SetSlideArea(SlideArea& slideArea) {
    InputManager* manager = singleton();
    if (!manager) {
        engine::Log::Error("InputManager: no input manager in the scene; the slide area \"" +
                           slideArea.GetObject().Name() + "\" is not registered");
        return;
    }
    // The latest registration replaces any earlier one, so a single area drives moveDelta and
    // isMoving.
    manager->m_slideArea = slideArea;
}

} // namespace Tandor::InputControllers
