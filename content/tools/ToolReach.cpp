#include "content/tools/ToolReach.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Deep enough behind the teeth that the yaw stays moderate, so the tools' tips sweep an arc not
// much flatter than the arch.
constexpr float kPivotDepth = 0.6f;
// The tips stop this far in front of the frontmost tooth axes, clear of the crowns' front faces.
constexpr float kTipGap = 0.08f;
// Reach beyond the outermost axes (half a canine and a little) and beyond each gum line.
constexpr float kSideMargin = 0.045f;
constexpr float kRowMargin = 0.012f;
// The pitch only tilts the tool a little; the height comes from the position.
constexpr float kTiltDegrees = 2.5f;
// The small sideways slide the position adds to the yaw.
constexpr float kSlide = 0.01f;
// How far in front of the mouth a pulled tooth ends up.
constexpr float kPullOut = 0.3f;

float YawToward(float sideways, float depth) {
    return glm::degrees(std::atan2(sideways + kSideMargin, std::max(depth, 0.01f)));
}

} // namespace

glm::vec3 MouthSpan::Centre() const {
    return {(left + right) / 2, (upperGumLine + lowerGumLine) / 2, front};
}

MouthSpan MeasureMouth(std::vector<glm::vec3> slots) {
    MouthSpan mouth;
    mouth.slots = std::move(slots);
    if (mouth.slots.empty()) return mouth;
    const std::size_t perRow = std::max<std::size_t>(1, mouth.slots.size() / 2);
    mouth.left = mouth.right = mouth.slots.front().x;
    mouth.front = mouth.slots.front().z;
    float upper = 0, lower = 0;
    for (std::size_t i = 0; i < mouth.slots.size(); ++i) {
        const glm::vec3& s = mouth.slots[i];
        mouth.left = std::min(mouth.left, s.x);
        mouth.right = std::max(mouth.right, s.x);
        mouth.front = std::min(mouth.front, s.z);
        (i < perRow ? upper : lower) += s.y;
    }
    mouth.upperGumLine = upper / static_cast<float>(perRow);
    mouth.lowerGumLine = lower / static_cast<float>(std::max<std::size_t>(1, mouth.slots.size() - perRow));
    return mouth;
}

ToolReach PlanToolReach(const MouthSpan& mouth, float viewHalfHeight, float dragHalfHeight) {
    const glm::vec3 centre = mouth.Centre();
    ToolReach reach;
    reach.pivot = centre + glm::vec3(0.f, 0.f, kPivotDepth);
    reach.tipDistance = kPivotDepth + kTipGap;

    // One world unit of drag should move the aim as far on screen as the finger went.
    const float aimPerDragUnit = viewHalfHeight / std::max(dragHalfHeight, 1e-3f);
    reach.sensibility2 = aimPerDragUnit;
    reach.sensibility = glm::degrees(aimPerDragUnit / kPivotDepth);

    // A positive yaw aims toward -X; each side needs the angle to its outermost slot.
    float towardLeft = 0, towardRight = 0;
    for (const glm::vec3& s : mouth.slots) {
        const float depth = reach.pivot.z - s.z;
        if (s.x < centre.x)
            towardLeft = std::max(towardLeft, YawToward(centre.x - s.x, depth));
        else
            towardRight = std::max(towardRight, YawToward(s.x - centre.x, depth));
    }
    reach.clampRotationY = {-towardRight, towardLeft};
    reach.clampRotationX = {-kTiltDegrees, kTiltDegrees};
    reach.clampX = {-kSlide, kSlide};
    reach.clampY = {mouth.lowerGumLine - centre.y - kRowMargin, mouth.upperGumLine - centre.y + kRowMargin};

    reach.pullTarget = centre - glm::vec3(0.f, 0.f, kPullOut);
    return reach;
}

} // namespace content
