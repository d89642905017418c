#pragma once
// Where the tool rig stands and how far it reaches, worked out from the mouth's tooth slots and the
// gameplay view. The rig turns about a pivot behind the teeth and every tool's ray runs through that
// pivot, so yawing the rig sweeps the aim across the rows and the small position range mostly raises
// and lowers it. The factors make the aim follow the finger on screen about one to one.

#include <glm/glm.hpp>

#include <vector>

namespace content {

// The two rows of the mouth, in world space, as their slots give them (tooth axes at the gum line).
struct MouthSpan {
    std::vector<glm::vec3> slots; // world positions, upper row first
    float left = 0, right = 0;    // x of the outermost axes
    float upperGumLine = 0;       // y of the upper row's slots
    float lowerGumLine = 0;       // y of the lower row's
    float front = 0;              // z of the frontmost axis

    glm::vec3 Centre() const; // between the rows, on the front
};

// `slots` holds the upper row, then the lower row, in equal numbers (at least one each).
MouthSpan MeasureMouth(std::vector<glm::vec3> slots);

struct ToolReach {
    glm::vec3 pivot{0.f};  // world: where the rig turns, behind the teeth
    float tipDistance = 0; // from the pivot toward the viewer (-Z) to the tools' tips and rays
    float sensibility = 0; // ToolController's settings, see there
    float sensibility2 = 0;
    glm::vec2 clampX{0.f};
    glm::vec2 clampY{0.f};
    glm::vec2 clampRotationX{0.f};
    glm::vec2 clampRotationY{0.f};
    glm::vec3 pullTarget{0.f}; // world: where a pulled tooth flies, in front of the mouth
};

// `viewHalfHeight`: half the height the play camera sees at the teeth, world units;
// `dragHalfHeight`: the orthographic size the drag is measured with (SlideArea).
ToolReach PlanToolReach(const MouthSpan& mouth, float viewHalfHeight, float dragHalfHeight);

} // namespace content
