/*
 * Moves the object part of the way to its target, as weight says, so a weight of 0.5 halves the
 * remaining distance at each late update.
 */
#include "engine/animation/PositionConstraint.h"

namespace engine {

void PositionConstraint::RemapReferences(const CloneMap& map) {
    for (auto& source : sources)
        source.sourceTransform = map.Remap(source.sourceTransform);
}

void PositionConstraint::OnLateUpdate() {
    glm::vec3 target;
    if (!constraintActive || !WeightedSourcePosition(sources, target)) return;
    Transform& t = GetTransform();
    const glm::vec3 current = t.Position();
    t.SetPosition(current + (target + translationOffset - current) * glm::clamp(weight, 0.f, 1.f));
}

} // namespace engine
