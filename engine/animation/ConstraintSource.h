#pragma once
// A weighted source of a constraint.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

struct ConstraintSource {
    Ref<Object> sourceTransform;
    float weight = 1;
};

// The weighted mean of the sources' world positions; false when no source has weight.
bool WeightedSourcePosition(const std::vector<ConstraintSource>& sources, glm::vec3& position);

} // namespace engine
