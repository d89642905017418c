// World Euler angles: written under a turned parent they give the world rotation; read back near
// the y they were written with, they keep x and z, so a spin about y stays a spin all the way round.
#include "engine/core/Transform.h"
#include "engine/core/Object.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected, const char* what) {
    // q and -q are one rotation.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.f, 1e-5f) << what;
}

glm::quat FromDegrees(glm::vec3 degrees) {
    return glm::quat(glm::radians(degrees));
}

TEST(TransformTest, WorldEulerAnglesAreTheWorldRotationUnderATurnedParent) {
    testing_support::HeadlessWorld w;
    auto& parent = w.Create("parent");
    parent.GetTransform().SetLocalEulerAngles({20, 70, -35});
    auto& child = parent.CreateChild("child").GetTransform();
    const glm::vec3 angles{10, 50, 30};
    child.SetEulerAngles(angles);
    ExpectSameRotation(child.Rotation(), FromDegrees(angles), "written");
    const glm::vec3 read = child.EulerAngles();
    EXPECT_NEAR(read.x, angles.x, 1e-3f);
    EXPECT_NEAR(read.y, angles.y, 1e-3f);
    EXPECT_NEAR(read.z, angles.z, 1e-3f);
}

TEST(TransformTest, RewritingYFromTheAnglesReadNearItKeepsASpinGoing) {
    struct Case {
        const char* what;
        glm::vec3 start; // x and z kept through the spin
    };
    for (const Case c : {Case{"upright", {0, 0, 0}}, Case{"tilted", {30, 0, -15}}}) {
        testing_support::HeadlessWorld w;
        auto& parent = w.Create("parent");
        parent.GetTransform().SetLocalEulerAngles({0, 0, 40});
        auto& spun = parent.CreateChild("spun").GetTransform();
        spun.SetEulerAngles(c.start);
        // Steps of 11 degrees never land on y = +-90, where x and z cannot be told apart (gimbal lock).
        for (float y = 11; y <= 720; y += 11) {
            const glm::vec3 read = spun.EulerAngles(y - 11); // near the y it was written with
            spun.SetEulerAngles({read.x, y, read.z});
            ExpectSameRotation(spun.Rotation(), FromDegrees({c.start.x, y, c.start.z}), c.what);
        }
    }
}

} // namespace
