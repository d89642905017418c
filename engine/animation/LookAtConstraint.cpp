/*
 * Each late step averages the sources and turns the object toward the result. The blend starts
 * from the rotation recorded in OnCreate, not the current one, so a weight of 0.5 stays halfway
 * instead of creeping to the target.
 */
#include "engine/animation/LookAtConstraint.h"

#include "engine/math/MathUtil.h"

namespace engine {

void LookAtConstraint::SetSource(std::size_t index, ConstraintSource source) {
    if (index < m_sources.size())
        m_sources[index] = std::move(source);
    else if (index == m_sources.size())
        m_sources.push_back(std::move(source));
}

void LookAtConstraint::RemapReferences(const CloneMap& map) {
    for (auto& source : m_sources)
        source.sourceTransform = map.Remap(source.sourceTransform);
}

void LookAtConstraint::OnCreate() {
    m_rest = GetTransform().localRotation;
}

void LookAtConstraint::OnLateUpdate() {
    glm::vec3 target;
    if (!constraintActive || !WeightedSourcePosition(m_sources, target)) return;
    Transform& t = GetTransform();
    const glm::vec3 direction = target - t.Position();
    // A target at the object's own position gives no direction to normalize.
    if (glm::length(direction) < 1e-6f) return;
    const glm::quat look = LookRotation(glm::normalize(direction), worldUp);
    const Transform* parent = t.Parent();
    // The rest rotation is local, so the parent's rotation brings it into world space to match
    // `look`.
    const glm::quat restWorld = parent ? parent->Rotation() * m_rest : m_rest;
    t.SetRotation(glm::slerp(restWorld, look, glm::clamp(weight, 0.f, 1.f)));
}

} // namespace engine
