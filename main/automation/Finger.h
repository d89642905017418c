#pragma once
// One finger on the touch screen: the primary pointer of a world's input, remembering where it is
// and whether it is down, so that the bot never presses twice or lifts a finger that is up.

#include <glm/vec2.hpp>

namespace engine {
class Input;
}

namespace dentist::automation {

class Finger {
public:
    explicit Finger(engine::Input& input) : m_input(input) {}

    bool Down() const { return m_down; }
    glm::vec2 Position() const { return m_position; } // pixels from the bottom-left
    void Press(glm::vec2 at);                         // puts it down (it must be up)
    void MoveTo(glm::vec2 at);                        // drags it (it must be down)
    void Lift();                                      // takes it up; nothing when it is up

private:
    engine::Input& m_input;
    glm::vec2 m_position{0.f};
    bool m_down = false;
};

} // namespace dentist::automation
