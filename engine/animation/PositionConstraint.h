#pragma once
// Puts its object at the weighted position of its sources plus an offset, in the late step.

#include "engine/animation/ConstraintSource.h"
#include "engine/core/Cloneable.h"

#include <vector>

namespace engine {

class PositionConstraint : public Cloneable<PositionConstraint> {
public:
    float weight = 1;
    bool constraintActive = true;
    glm::vec3 translationOffset{0.f};
    std::vector<ConstraintSource> sources;

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnLateUpdate() override;
};

} // namespace engine
