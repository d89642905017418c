#include "main/automation/Finger.h"

#include "engine/input/Input.h"

namespace dentist::automation {

namespace {
constexpr int kPointer = 0; // the primary pointer, as the mouse is
} // namespace

void Finger::Press(glm::vec2 at) {
    m_input.PressPointer(kPointer, at);
    m_position = at;
    m_down = true;
}

void Finger::MoveTo(glm::vec2 at) {
    m_input.MovePointer(kPointer, at);
    m_position = at;
}

void Finger::Lift() {
    if (m_down) m_input.ReleasePointer(kPointer);
    m_down = false;
}

} // namespace dentist::automation
