// Smoothing follows the critically damped curve without overshooting; look rotations aim +Z.
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>

namespace {

TEST(SmoothDampTest, FollowsTheCriticallyDampedCurveAndStopsOnTheTarget) {
    // From rest, a critically damped spring has covered 1 - 3 / e^2 of the way after smoothTime.
    float position = 0;
    float velocity = 0;
    const float dt = 0.001f;
    for (int i = 0; i < 500; ++i)
        position = engine::SmoothDamp(position, 10, velocity, 0.5f, dt);
    EXPECT_NEAR(position / 10, 1 - 3 / std::exp(2.f), 0.002f);
    EXPECT_GT(velocity, 0);

    for (int i = 0; i < 20000; ++i) {
        position = engine::SmoothDamp(position, 10, velocity, 0.5f, dt);
        ASSERT_LE(position, 10.f);
    }
    EXPECT_NEAR(position, 10, 1e-4f);
}

TEST(SmoothDampTest, ALongStepLandsOnTheTargetAndNoTimeChangesNothing) {
    glm::vec2 velocity{5, -5};
    const glm::vec2 landed = engine::SmoothDamp({0, 0}, {1, 2}, velocity, 0.f, 0.5f);
    EXPECT_LE(glm::distance(landed, glm::vec2(1, 2)), 1e-3f);

    float speed = 3;
    EXPECT_EQ(engine::SmoothDamp(4.f, 9.f, speed, 1.f, 0.f), 4.f);
    EXPECT_EQ(speed, 3.f);

    // A step that would overshoot stops on the target and drops the velocity.
    glm::vec2 fast{100, 0};
    EXPECT_EQ(engine::SmoothDamp({0, 0}, {1, 0}, fast, 1.f, 0.1f), glm::vec2(1, 0));
    EXPECT_EQ(fast, glm::vec2(0, 0));
}

TEST(SmoothDampTest, OneStepIsTheCriticallyDampedSmoothDampFormula) {
    // omega = 2 / smoothTime, x = omega dt, k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3),
    // temp = (v + omega (current - target)) dt, v' = (v - omega temp) k,
    // next = target + (current - target + temp) k.
    struct Case {
        float current, target, velocity, smoothTime, dt;
        float next, nextVelocity;
    };
    const Case cases[] = {
        {0, 10, 0, 1, 0.1f, 0.1726341f, 3.2757886f},       // from rest
        {3, -1, -2, 0.5f, 0.05f, 2.8490517f, -3.9309464f}, // already moving toward it
    };
    for (const Case& c : cases) {
        float velocity = c.velocity;
        EXPECT_NEAR(engine::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.dt), c.next, 1e-5f);
        EXPECT_NEAR(velocity, c.nextVelocity, 1e-5f);
        glm::vec2 planar{c.velocity, 0};
        EXPECT_NEAR(engine::SmoothDamp({c.current, 0}, {c.target, 0}, planar, c.smoothTime, c.dt).x, c.next,
                    1e-5f);
        EXPECT_NEAR(planar.x, c.nextVelocity, 1e-5f);
    }
}

TEST(LookRotationTest, TurnsZAlongForwardWithUpKeptUp) {
    const glm::vec3 forwards[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -3}, {1, 2, -1}, {0, 5, 0}, {0, -1, 0}};
    for (const glm::vec3& forward : forwards) {
        SCOPED_TRACE(forward.x + 10 * forward.y + 100 * forward.z);
        const glm::quat q = engine::LookRotation(forward);
        EXPECT_NEAR(glm::length(q), 1.f, 1e-5f);
        EXPECT_NEAR(glm::distance(q * glm::vec3(0, 0, 1), glm::normalize(forward)), 0.f, 1e-5f);
        const glm::vec3 up = q * glm::vec3(0, 1, 0);
        EXPECT_NEAR(glm::dot(q * glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), 0.f, 1e-5f) << "level";
        if (std::abs(forward.y) < glm::length(forward)) {
            EXPECT_GT(up.y, 0.f) << "upright";
        }
    }
}

} // namespace
