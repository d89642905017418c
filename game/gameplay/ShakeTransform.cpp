/*
 * Starts an endless tween at the first frame and keeps its handle, because a tween with infinite
 * loops has no end of its own and OnDestroy must kill it.
 */
#include "game/gameplay/ShakeTransform.h"

#include "engine/tween/TransformTweens.h"

namespace {

constexpr float kCycle = 10; // seconds
constexpr glm::vec3 kStrength{12.5f, 5.f, 0.f};
constexpr int kVibrato = 0;       // a single shake per cycle
constexpr float kRandomness = 90; // degrees

} // namespace

void ShakeTransform::OnStart() {
    m_shake = engine::DOShakePosition(GetWorld(), GetTransform(), kCycle, kStrength, kVibrato, kRandomness,
                                      false, true)
                  .SetLoops(-1, engine::LoopType::Restart);
}

void ShakeTransform::OnDestroy() {
    m_shake.Kill();
}
