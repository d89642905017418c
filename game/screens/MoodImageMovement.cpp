/*
 * Moves one mood picture from a scene point to the mood bar. SetImage activates it and sets its
 * start; OnUpdate then moves it frame by frame and deactivates it on arrival, which is how the
 * pool knows it is free.
 */
#include "game/screens/MoodImageMovement.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "game/screens/MoodImageMovementPool.h"

#include <glm/geometric.hpp>

namespace Tandor::Scene::MainScene::UI {

namespace {
constexpr float kArrivedSquared = 1e-10f; // closer than this (squared canvas units) counts as there
} // namespace

void MoodImageMovement::SetImage(const engine::Sprite& sprite, const glm::vec3& position) {
    m_timer = 1;
    GetObject().SetActive(true);
    if (m_moodImage) m_moodImage->sprite = sprite;
    const engine::Camera* camera = MoodImageMovementPool::mainCamera();
    // Without a camera the picture stays active and glides from wherever it last was.
    if (!camera) return;
    const glm::vec2 pixels = camera->PixelSize();
    const glm::vec2 seen(camera->WorldToScreenPoint(position, pixels.x, pixels.y));
    if (const auto point = MoodImageMovementPool::CanvasPoint(seen)) {
        GetTransform().localPosition.x = point->x;
        GetTransform().localPosition.y = point->y;
    }
}

void MoodImageMovement::OnUpdate() {
    glm::vec3& position = GetTransform().localPosition;
    const glm::vec2 current(position);
    const glm::vec2 away = current - barTextPosition;
    // Both sides are squared, so the limit is a distance of 0.00001 canvas units.
    if (glm::dot(away, away) < kArrivedSquared) {
        GetObject().SetActive(false);
        return;
    }
    const float frame = GetTime().deltaTime;
    position = glm::vec3(engine::SmoothDamp(current, barTextPosition, m_velocity, m_timer, frame), 0.f);
    // The shrinking time tightens the pull: with frames of 0.1 s it runs 1, 0.9, 0.8.
    m_timer -= frame;
}

} // namespace Tandor::Scene::MainScene::UI
