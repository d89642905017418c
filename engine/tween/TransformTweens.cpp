#include "engine/tween/TransformTweens.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {

glm::vec3 RandomDirection(Random& random) {
    const float z = random.Range(-1.f, 1.f);
    const float azimuth = random.Range(0.f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
    return {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
}

// Opposite to `previous`, turned by up to `randomness` degrees in a random plane through it.
glm::vec3 NextDirection(Random& random, const glm::vec3& previous, float randomness) {
    glm::vec3 axis = glm::cross(previous, RandomDirection(random));
    if (glm::length(axis) < 1e-4f) axis = glm::cross(previous, glm::vec3(1, 0, 0));
    if (glm::length(axis) < 1e-4f) axis = glm::vec3(0, 1, 0);
    const float turn = glm::radians(random.Range(-randomness, randomness));
    return glm::angleAxis(turn, glm::normalize(axis)) * -previous;
}

// The offsets are drawn when the shake first plays, so every loop repeats the same shake.
class PositionShake final : public TweenCore {
public:
    PositionShake(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                  bool snapping, bool fadeOut)
        : TweenCore(duration, TweenTarget(&transform, transform.GetObject())), m_transform(transform),
          m_strength(glm::abs(strength)), m_randomness(std::clamp(randomness, 0.f, 180.f)),
          m_shakes(std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 0)) *
                                                            std::max(duration, 0.f))))),
          m_snapping(snapping), m_fadeOut(fadeOut) {
        ease = Ease::Linear;
    }

private:
    // Waypoints: the start, one offset per shake, the start again; equal times between them.
    void Begin() override {
        m_start = m_transform.localPosition;
        Random& random = Random::Shared();
        m_offsets.assign(1, glm::vec3(0.f));
        glm::vec3 direction = RandomDirection(random);
        for (int shake = 0; shake < m_shakes; ++shake) {
            if (shake > 0) direction = NextDirection(random, direction, m_randomness);
            const float fade =
                m_fadeOut ? 1.f - static_cast<float>(shake) / static_cast<float>(m_shakes) : 1.f;
            m_offsets.push_back(direction * m_strength * fade);
        }
        m_offsets.emplace_back(0.f);
    }

    void Apply(float share) override {
        const float segments = static_cast<float>(m_offsets.size() - 1);
        const float at = std::clamp(share, 0.f, 1.f) * segments;
        const auto index = std::min(static_cast<std::size_t>(at), m_offsets.size() - 2);
        const float within = at - static_cast<float>(index);
        const glm::vec3 offset = glm::mix(m_offsets[index], m_offsets[index + 1], within);
        const glm::vec3 position = m_start + offset;
        m_transform.localPosition = m_snapping ? glm::round(position) : position;
    }

    Transform& m_transform;
    glm::vec3 m_strength;
    float m_randomness;
    int m_shakes;
    bool m_snapping;
    bool m_fadeOut;
    glm::vec3 m_start{0.f};
    std::vector<glm::vec3> m_offsets;
};

} // namespace

Tween DOShakePosition(World& world, Transform& transform, float duration, glm::vec3 strength, int vibrato,
                      float randomness, bool snapping, bool fadeOut) {
    return TweenManager::Of(world).Add(std::make_shared<PositionShake>(transform, duration, strength, vibrato,
                                                                       randomness, snapping, fadeOut));
}

} // namespace engine
