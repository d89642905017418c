/*
 * Sets up the drag world and turns finger moves given in world units into the absolute pixel
 * positions the input takes. Press stores a finger's position and Move adds to it, so a finger has
 * to be pressed before it is moved. A move of 0.5 units adds 54 pixels. Finger ids run from 0 to
 * 3, the size of the position array.
 */
#include "DragFixture.h"

#include "engine/graphics/Camera.h"
#include "game/tools/InputManager.h"

namespace testing_support {

DragWorld::DragWorld() : input(engine::Input::Of(*world)) {
    input.SetScreen(1080, 1080, 0);
    auto& camera = Create("camera");
    camera.SetTag("MainCamera");
    auto& view = camera.AddComponent<engine::Camera>();
    view.orthographic = true;
    view.orthographicSize = 5;
    Create("input").AddComponent<Tandor::InputControllers::InputManager>();
    slideArea = &Create("slide area").AddComponent<Tandor::InputControllers::SlideArea>();
    slideArea->horizontalOnly = false;
    Step();
}

void DragWorld::Press(int id, glm::vec2 pixels) {
    m_positions[id] = pixels;
    input.PressPointer(id, pixels);
}

void DragWorld::Move(int id, glm::vec2 units) {
    m_positions[id] += units * kPixelsPerUnit;
    input.MovePointer(id, m_positions[id]);
}

} // namespace testing_support
