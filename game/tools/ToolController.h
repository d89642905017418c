#pragma once
// Moves and tilts the tool rig while a finger is down, straight from each frame's drag: the local
// position slides within a small rectangle in front of the teeth (its z held at the starting z) and
// the accumulated rotation turns within fixed limits. The rig stays put when the finger rests or lifts.

#include "engine/core/Cloneable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tandor::Tools {

class ToolController : public engine::Cloneable<ToolController> {
public:
    // Scene settings; each range is (min, max), inclusive.
    float m_sensibility = 0.05f;                 // degrees per world unit of drag
    float m_sensibility2 = 0.08f;                // vertical position per world unit of vertical drag
    glm::vec2 m_clampX{-0.129f, 0.129f};         // local x
    glm::vec2 m_clampY{-0.13f, 0.043f};          // local y
    glm::vec2 m_clampRotationX{-0.129f, 0.129f}; // accumulated rotation about x, degrees
    glm::vec2 m_clampRotationY{-0.13f, 0.043f};  // accumulated rotation about y, degrees

    float rotationY() const { return m_eulerAngles.y; } // the accumulated yaw, degrees
    // Puts the rig back at its local position at creation; the rotation stays as it is.
    void ResetPosition();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr float kHorizontalFactor = 0.005f; // local x per world unit of horizontal drag

    glm::vec3 m_defaultPosition{0.f};
    glm::vec3 m_eulerAngles{0.f}; // degrees, accumulated for the life of the scene
};

} // namespace Tandor::Tools
