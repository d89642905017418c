/*
 * Averages only sources that have an object and a positive weight: weight 1 at x = 0 and weight 3
 * at x = 4 give x = 3.
 */
#include "engine/animation/ConstraintSource.h"

namespace engine {

bool WeightedSourcePosition(const std::vector<ConstraintSource>& sources, glm::vec3& position) {
    glm::vec3 sum(0.f);
    float weights = 0;
    for (const auto& source : sources) {
        if (!source.sourceTransform || source.weight <= 0) continue;
        sum += source.sourceTransform->GetTransform().Position() * source.weight;
        weights += source.weight;
    }
    // The caller's `position` stays untouched here.
    if (weights <= 0) return false;
    position = sum / weights;
    return true;
}

} // namespace engine
