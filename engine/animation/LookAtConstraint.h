#pragma once
// Turns its object's +Z toward the weighted position of its sources, in the late step, blended by
// `weight` from its rest rotation.

#include "engine/animation/ConstraintSource.h"
#include "engine/core/Cloneable.h"

#include <vector>

namespace engine {

class LookAtConstraint : public Cloneable<LookAtConstraint> {
public:
    float weight = 1;
    bool constraintActive = true;
    glm::vec3 worldUp{0, 1, 0};

    std::size_t sourceCount() const { return m_sources.size(); }
    const ConstraintSource& GetSource(std::size_t index) const { return m_sources.at(index); }
    void SetSource(std::size_t index, ConstraintSource source); // grows the list when index is its end
    void AddSource(ConstraintSource source) { m_sources.push_back(std::move(source)); }

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    std::vector<ConstraintSource> m_sources;
    glm::quat m_rest{1, 0, 0, 0};
};

} // namespace engine
