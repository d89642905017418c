#pragma once
// A headless world set up for drag input: an orthographic main camera of size 5, a screen 1080
// pixels high (so 108 pixels are one world unit), the input manager and a full-screen slide area
// that lets vertical movement through, stepped through their first frame.

#include "engine/input/Input.h"
#include "game/tools/SlideArea.h"
#include "support/engine/HeadlessWorld.h"

namespace testing_support {

struct DragWorld : HeadlessWorld {
    DragWorld();

    static constexpr float kPixelsPerUnit = 108;

    engine::Input& input;
    Tandor::InputControllers::SlideArea* slideArea = nullptr;

    // Finger `id` moves `units` world units from where it is; applied at the next frame.
    void Move(int id, glm::vec2 units);
    void Press(int id, glm::vec2 pixels = {540, 540});

private:
    glm::vec2 m_positions[4]{};
};

} // namespace testing_support
