/*
 * Builds tweens of a transform's position and scale in two ways. Moves and scalings with a fixed
 * end go through Tweens::To with a getter and a setter. Punches and shakes have no end value, so
 * they are TweenCore subclasses added to the TweenManager directly: they hold a list of offset
 * waypoints, record the start value in Begin, and write start plus offset in Apply. Their lists
 * open and close with a zero offset, which brings the motion back to where it began.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {

TweenTarget TargetOf(Transform& transform) {
    // Pairs the key that kills go by with the object whose destruction ends the tween.
    return TweenTarget(&transform, transform.GetObject());
}

// Swings or shakes over `duration` at `perSecond`: at least one.
int CountOver(float duration, int perSecond) {
    // Rounds to the nearest whole number, halves upward: 10 per second over 0.25 seconds gives 3.
    // The minimum of one also keeps the fades below from dividing by zero.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(perSecond, 0)) *
                                                    std::max(duration, 0.f))));
}

// A tween of one vector member of the transform (its local position or scale).
Tween TweenMember(World& world, Transform& transform, glm::vec3 Transform::*member, glm::vec3 end,
                  float duration) {
    Transform* t = &transform;
    // The member pointer is captured by value, so one getter and setter pair serves both position
    // and scale.
    return Tweens::To<glm::vec3>(
        world, [t, member] { return t->*member; }, [t, member](glm::vec3 v) { t->*member = v; }, end,
        duration, TargetOf(transform));
}

// A tween of one axis of the local position; the other axes stay free for other tweens.
Tween TweenLocalAxis(World& world, Transform& transform, int axis, float end, float duration) {
    Transform* t = &transform;
    // Reads and writes a single component, so an X and a Y tween can run together without undoing
    // each other's steps.
    return Tweens::To<float>(
        world, [t, axis] { return t->localPosition[axis]; },
        [t, axis](float v) { t->localPosition[axis] = v; }, end, duration, TargetOf(transform));
}

// Swings of a vector member around its value at the first play, ending exactly on it. Each swing
// peaks at a waypoint; between waypoints the value turns smoothly (half a cosine), so the swings
// read as one springy motion.
class Punch final : public TweenCore {
public:
    Punch(Transform& transform, glm::vec3 Transform::*member, glm::vec3 punch, float duration, int vibrato,
          float elasticity)
        : TweenCore(duration, TargetOf(transform)), m_transform(transform), m_member(member) {
        // The waypoints already shape the motion, so progress has to arrive unbent.
        ease = Ease::Linear;
        const int swings = CountOver(duration, vibrato);
        const float springBack = std::clamp(elasticity, 0.f, 1.f);
        m_offsets.emplace_back(0.f);
        for (int swing = 0; swing < swings; ++swing) {
            // Fades in equal steps, with every second swing reversed and scaled by the elasticity.
            // Three swings at elasticity 0.5 peak at 1, -1/3 and 1/3 of the punch; at elasticity 0
            // the reversed swings just return to the start.
            const float fade = static_cast<float>(swings - swing) / static_cast<float>(swings);
            m_offsets.push_back(punch * fade * (swing % 2 == 0 ? 1.f : -springBack));
        }
        m_offsets.emplace_back(0.f);
    }

private:
    // Read at the start of play and not at creation, so a change made in between is kept as the
    // centre of the swings.
    void Begin() override { m_start = m_transform.*m_member; }

    void Apply(float share) override {
        const float segments = static_cast<float>(m_offsets.size() - 1);
        const float at = std::clamp(share, 0.f, 1.f) * segments;
        // Capped at the last segment, because at share 1 `index + 1` would otherwise run past the
        // list. With 5 waypoints and share 0.6, `at` is 2.4: segment 2, 0.4 of the way in.
        const auto index = std::min(static_cast<std::size_t>(at), m_offsets.size() - 2);
        const float within = at - static_cast<float>(index);
        const float smooth = (1 - std::cos(within * glm::pi<float>())) / 2;
        // Exactly the start at both ends: adding a zero offset changes nothing.
        const glm::vec3 offset = share >= 1 || share <= 0
                                     ? glm::vec3(0.f)
                                     : glm::mix(m_offsets[index], m_offsets[index + 1], smooth);
        // Computed from the stored start each time, so steps don't add up; anything else writing
        // this member meanwhile is overwritten.
        m_transform.*m_member = m_start + offset;
    }

    // A reference, so the transform must still exist whenever Begin or Apply runs.
    Transform& m_transform;
    glm::vec3 Transform::*m_member;
    std::vector<glm::vec3> m_offsets; // waypoints: none, the swings, none
    glm::vec3 m_start{0.f};
};

glm::vec3 RandomDirection(Random& random) {
    // Uniform height and azimuth spread the directions evenly over the sphere, as bands of equal
    // height have equal area. The result has length 1.
    const float z = random.Range(-1.f, 1.f);
    const float azimuth = random.Range(0.f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
    return {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
}

// Opposite to `previous`, turned by up to `randomness` degrees in a random plane through it.
glm::vec3 NextDirection(Random& random, const glm::vec3& previous, float randomness) {
    // The cross product is at right angles to `previous`, but vanishes when the two are nearly
    // parallel, and normalizing that would give garbage. The X axis is tried next; if `previous`
    // lies along X as well, Y is certain to be perpendicular.
    glm::vec3 axis = glm::cross(previous, RandomDirection(random));
    if (glm::length(axis) < 1e-4f) axis = glm::cross(previous, glm::vec3(1, 0, 0));
    if (glm::length(axis) < 1e-4f) axis = glm::vec3(0, 1, 0);
    // At 0 degrees each shake goes straight back the other way; at 180 the next direction may be
    // any at all.
    const float turn = glm::radians(random.Range(-randomness, randomness));
    return glm::angleAxis(turn, glm::normalize(axis)) * -previous;
}

// The offsets are drawn when the shake first plays, so every loop repeats the same shake.
class PositionShake final : public TweenCore {
public:
    PositionShake(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                  bool snapping, bool fadeOut)
        : TweenCore(duration, TargetOf(transform)), m_transform(transform), m_strength(glm::abs(strength)),
          m_randomness(std::clamp(randomness, 0.f, 180.f)), m_shakes(CountOver(duration, vibrato)),
          m_snapping(snapping), m_fadeOut(fadeOut) {
        ease = Ease::Linear;
    }

private:
    // Waypoints: the start, one offset per shake, the start again; equal times between them.
    void Begin() override {
        m_start = m_transform.localPosition;
        Random& random = Random::Shared();
        // Replaces the waypoints of an earlier play, so beginning again draws a new shake and
        // doesn't lengthen the old one.
        m_offsets.assign(1, glm::vec3(0.f));
        glm::vec3 direction = RandomDirection(random);
        for (int shake = 0; shake < m_shakes; ++shake) {
            if (shake > 0) direction = NextDirection(random, direction, m_randomness);
            // With four shakes the strengths are 1, 0.75, 0.5 and 0.25. Without the fade all are
            // full, and the last segment alone leads back to the start.
            const float fade =
                m_fadeOut ? 1.f - static_cast<float>(shake) / static_cast<float>(m_shakes) : 1.f;
            // Multiplied per axis, so a strength of zero on one axis keeps the shake off it.
            m_offsets.push_back(direction * m_strength * fade);
        }
        m_offsets.emplace_back(0.f);
    }

    void Apply(float share) override {
        const float segments = static_cast<float>(m_offsets.size() - 1);
        const float at = std::clamp(share, 0.f, 1.f) * segments;
        const auto index = std::min(static_cast<std::size_t>(at), m_offsets.size() - 2);
        const float within = at - static_cast<float>(index);
        // A straight blend, unlike Punch, which gives the sharp turns of a shake.
        const glm::vec3 offset = glm::mix(m_offsets[index], m_offsets[index + 1], within);
        const glm::vec3 position = m_start + offset;
        // Rounds the position and not the offset, so the result is in whole units even when the
        // start is not.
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

Tween DOScale(World& world, Transform& transform, glm::vec3 end, float duration) {
    return TweenMember(world, transform, &Transform::localScale, end, duration);
}

Tween DOScale(World& world, Transform& transform, float end, float duration) {
    // One number scales all three axes alike.
    return DOScale(world, transform, glm::vec3(end), duration);
}

Tween DOLocalMove(World& world, Transform& transform, glm::vec3 end, float duration) {
    return TweenMember(world, transform, &Transform::localPosition, end, duration);
}

Tween DOLocalMoveX(World& world, Transform& transform, float endX, float duration) {
    return TweenLocalAxis(world, transform, 0, endX, duration);
}

Tween DOLocalMoveY(World& world, Transform& transform, float endY, float duration) {
    return TweenLocalAxis(world, transform, 1, endY, duration);
}

Tween DOMove(World& world, Transform& transform, glm::vec3 worldEnd, float duration) {
    Transform* t = &transform;
    // The world position is read and set through methods, as there is no plain member for
    // TweenMember to point at.
    return Tweens::To<glm::vec3>(
        world, [t] { return t->Position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, worldEnd, duration,
        TargetOf(transform));
}

Tween DOPunchScale(World& world, Transform& transform, glm::vec3 punch, float duration, int vibrato,
                   float elasticity) {
    // The manager is given the core and returns the handle through which the caller can set delay,
    // loops or callbacks.
    return TweenManager::Of(world).Add(
        std::make_shared<Punch>(transform, &Transform::localScale, punch, duration, vibrato, elasticity));
}

Tween DOPunchPosition(World& world, Transform& transform, glm::vec3 punch, float duration, int vibrato,
                      float elasticity) {
    return TweenManager::Of(world).Add(
        std::make_shared<Punch>(transform, &Transform::localPosition, punch, duration, vibrato, elasticity));
}

Tween DOShakePosition(World& world, Transform& transform, float duration, glm::vec3 strength, int vibrato,
                      float randomness, bool snapping, bool fadeOut) {
    // Nothing is drawn at this point; the random offsets wait for Begin.
    return TweenManager::Of(world).Add(std::make_shared<PositionShake>(transform, duration, strength, vibrato,
                                                                       randomness, snapping, fadeOut));
}

} // namespace engine
