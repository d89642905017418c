#pragma once
// Where on a tooth the bot aims its tools: points on the tooth's surface in world space.

#include <glm/vec3.hpp>

#include <vector>

namespace Tandor {
class Teeth;
}

namespace dentist::automation {

bool IsRayTarget(const Tandor::Teeth& tooth);     // the tools' rays can hit it now
glm::vec3 CrownFront(const Tandor::Teeth& tooth); // the middle of the crown's front, where the clamp takes it
glm::vec3 CavityCentre(const Tandor::Teeth& tooth); // the middle of its cavity's points
// A back-and-forth sweep over the crown's front face in `rows` rows, as points on its surface in
// the tooth's own space (a tooth may still be moving into place).
std::vector<glm::vec3> FrontSweep(const Tandor::Teeth& tooth, int rows);

} // namespace dentist::automation
