// A local rotation tween turns the shortest way, ends exactly on its rotation, calls back once and
// belongs to its transform.
#include "engine/tween/RotateTweens.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

// Turns one transform in a headless world and checks its angle, how often it completes and when
// its tween dies. Rotate starts a linear one second tween on the shared transform, and the tests
// then step the world by hand.
class RotateTweensTest : public testing::Test {
protected:
    engine::Tween Rotate(glm::vec3 degrees) {
        return engine::DOLocalRotate(*w.world, transform, degrees, 1).SetEase(engine::Ease::Linear);
    }
    float Yaw() const { return glm::degrees(glm::eulerAngles(transform.localRotation)).y; }

    testing_support::HeadlessWorld w{};
    engine::Object& object = w.Create("tool");
    engine::Transform& transform = object.GetTransform();
};

TEST_F(RotateTweensTest, TurnsTheShortestWayAndEndsExactlyOnce) {
    int completed = 0;
    Rotate({0, 270, 0}).OnComplete([&] { ++completed; });
    // Thirty steps are taken as half of the second, so half of the short way, -90 degrees, is -45.
    w.Step(30);
    EXPECT_NEAR(Yaw(), -45.f, 0.5f) << "270 degrees one way is 90 the other";
    w.Step(40);
    EXPECT_EQ(completed, 1);
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 both count
    // as arrived.
    const glm::quat end(glm::radians(glm::vec3(0, 270, 0)));
    EXPECT_NEAR(std::abs(glm::dot(transform.localRotation, end)), 1.f, 1e-6f);
}

TEST_F(RotateTweensTest, IsKilledByItsTransformAndStopsWithItsObject) {
    Rotate({90, 0, 0});
    // No step has run yet, so the tween must be reachable by its transform from creation on.
    EXPECT_EQ(engine::Tweens::Kill(*w.world, &transform), 1);

    const engine::Tween tween = Rotate({90, 0, 0});
    w.Step(10);
    w.world->DestroyImmediate(object);
    w.Step();
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
