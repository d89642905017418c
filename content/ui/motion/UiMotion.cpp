/*
 * Builds one endless tween and three animator controllers whose clips key only the scale of the
 * animator's own object. Each call makes a fresh controller with its own clips and hands it back
 * as const, so animators can share it without changing it.
 */
#include "content/ui/motion/UiMotion.h"

#include "engine/tween/Tweens.h"

#include <cmath>

namespace content {

engine::Tween Spin(engine::World& world, engine::Transform& transform, float degreesPerSecond) {
    // The duration below divides by the speed, so a speed of 0 gives an empty tween instead.
    if (degreesPerSecond == 0) return {};
    engine::Transform* spun = &transform;
    // One full turn, restarted without end: 90 degrees per second runs 0 to 360 in 4 s, and -90
    // runs 0 to -360 in 4 s. Both ends are the same pose, so the restart does not show.
    return engine::Tweens::To<float>(
               world, [] { return 0.f; },
               [spun](float degrees) {
                   // Writes all three angles, so a tilt around x or y is lost.
                   spun->SetLocalEulerAngles({0.f, 0.f, degrees});
               },
               std::copysign(360.f, degreesPerSecond), 360.f / std::abs(degreesPerSecond),
               engine::TweenTarget(spun, spun->GetObject()))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

std::shared_ptr<const engine::AnimatorController> MakePulseController() {
    using Track = engine::TransformTrack;
    auto pulse = std::make_shared<engine::AnimationClip>();
    pulse->name = "Pulse";
    pulse->length = 1.2f;
    pulse->loop = true;
    // The first and last keys are equal, and the last lies at the clip's length, so the loop
    // closes without a jump.
    pulse->tracks = {
        Track{.property = Track::Property::LocalScale,
              .keys = {{0.f, glm::vec3(1.f)}, {0.6f, glm::vec3(1.07f)}, {1.2f, glm::vec3(1.f)}}}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "Pulse";
    controller->states = {{.name = "Pulse", .clip = pulse}};
    return controller;
}

std::shared_ptr<const engine::AnimatorController> MakeMiniatureController() {
    using Track = engine::TransformTrack;
    auto show = std::make_shared<engine::AnimationClip>();
    show->name = "Shown";
    show->length = 0.45f;
    show->tracks = {
        Track{.property = Track::Property::LocalScale,
              .keys = {{0.f, glm::vec3(0.f)}, {0.3f, glm::vec3(1.12f)}, {0.45f, glm::vec3(1.f)}}}};
    auto hide = std::make_shared<engine::AnimationClip>();
    hide->name = "Hidden";
    hide->length = 0.25f;
    hide->tracks = {Track{.property = Track::Property::LocalScale,
                          .keys = {{0.f, glm::vec3(1.f)}, {0.25f, glm::vec3(0.f)}}}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "Shown";
    controller->states = {{.name = "Shown", .clip = show}, {.name = "Hidden", .clip = hide}};
    // No transition leads back to "Shown": after shrinking, the object stays at scale 0 until that
    // state is played again.
    controller->transitions = {{.to = "Hidden", .trigger = "hide"}};
    return controller;
}

std::shared_ptr<const engine::AnimatorController> MakeBounceController() {
    using Track = engine::TransformTrack;
    auto bounce = std::make_shared<engine::AnimationClip>();
    bounce->name = "Bounce";
    bounce->length = 0.35f;
    bounce->tracks = {Track{.property = Track::Property::LocalScale,
                            .keys = {{0.f, glm::vec3(1.f)},
                                     {0.1f, glm::vec3(0.9f)},
                                     {0.22f, glm::vec3(1.08f)},
                                     {0.35f, glm::vec3(1.f)}}}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "Rest";
    // "Rest" has no clip, so the animator leaves the object's scale alone there.
    controller->states = {{.name = "Rest"}, {.name = "Bounce", .clip = bounce}};
    // Nothing returns to "Rest": the finished bounce holds its last key, scale 1, and the next
    // trigger enters "Bounce" again from time 0.
    controller->transitions = {{.to = "Bounce", .trigger = "Bounce"}};
    return controller;
}

} // namespace content
