/*
 * Turns a camera's fields and transform into view and projection matrices, and converts between
 * world points and screen pixels with them. WorldToScreenPoint goes through both matrices, while
 * ScreenPointToRay rebuilds the same volume by hand, so a change to one projection must be made in
 * both. Enabling and disabling keep the world's registry current, which Main searches.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/CameraRegistry.h"
#include "engine/graphics/RenderService.h"
#include "engine/input/Input.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

namespace engine {
namespace {

float CheckedAspect(float aspect) {
    // The comparison is false for NaN as well as for zero and negatives; isfinite rejects the
    // infinity that a screen height of 0 gives.
    if (aspect > 0.f && std::isfinite(aspect)) return aspect;
    Log::Warning("Camera: aspect ratio " + std::to_string(aspect) + " is not a positive number; using 1");
    return 1.f;
}

} // namespace

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    aspect = CheckedAspect(aspect);
    if (orthographic) {
        // Size 5 at aspect 2 gives a half width of 10: a view 20 units wide and 10 high.
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                               farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    return glm::lookAtLH(position, position + transform.Forward(), transform.Up());
}

glm::vec2 Camera::PixelSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    const Input& input = Input::Of(GetWorld());
    return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, float screenWidth, float screenHeight) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.f);
    const glm::vec4 clip = ProjectionMatrix(screenWidth / screenHeight) * view;
    // In perspective w equals view.z, so it is 0 for a point in the camera's own plane, which
    // skips the division. Behind the camera w is negative and mirrors x and y, so check the
    // returned z before using them.
    const glm::vec2 ndc = clip.w != 0.f ? glm::vec2(clip) / clip.w : glm::vec2(clip);
    return {(ndc.x + 1.f) * 0.5f * screenWidth, (ndc.y + 1.f) * 0.5f * screenHeight, view.z};
}

// Built from the view volume directly rather than by unprojecting, which loses precision at the
// far plane.
Ray Camera::ScreenPointToRay(const glm::vec2& pixel, float screenWidth, float screenHeight) const {
    const float aspect = CheckedAspect(screenWidth / screenHeight);
    // Inverse of the mapping in WorldToScreenPoint: pixel (600, 300) on an 800 by 600 screen gives
    // (0.5, 0).
    const glm::vec2 ndc = pixel / glm::vec2(screenWidth, screenHeight) * 2.f - 1.f;
    glm::vec3 start;
    glm::vec3 direction;
    if (orthographic) {
        start = glm::vec3(ndc * glm::vec2(orthographicSize * aspect, orthographicSize), nearClipPlane);
        direction = glm::vec3(0.f, 0.f, 1.f);
    } else {
        const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        const glm::vec3 through(ndc * glm::vec2(tanHalf * aspect, tanHalf), 1.f);
        // Needs the unnormalized vector: its z is 1, so the scaling puts the start exactly on the
        // near plane.
        start = through * nearClipPlane;
        direction = glm::normalize(through);
    }
    const glm::mat4 viewToWorld = glm::inverse(ViewMatrix());
    // The point takes w = 1 to pick up the camera's position; the mat3 drops the translation, so
    // the direction is only rotated.
    return Ray{glm::vec3(viewToWorld * glm::vec4(start, 1.f)),
               glm::normalize(glm::mat3(viewToWorld) * direction)};
}

void Camera::Render() {
    if (auto* renderer = GetWorld().GetSubsystem<RenderService>()) renderer->RenderCamera(*this);
}

Camera* Camera::Main(World& world) {
    const auto* registry = world.GetSubsystem<CameraRegistry>();
    if (!registry) return nullptr;
    // Registry order decides between several tagged cameras: the one enabled earliest wins.
    for (Camera* camera : registry->Cameras())
        if (camera->GetObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    CameraRegistry::Of(GetWorld()).Add(*this);
}

void Camera::OnDisable() {
    // Does not go through CameraRegistry::Of, which would add a registry just to leave it.
    if (auto* registry = GetWorld().GetSubsystem<CameraRegistry>()) registry->Remove(*this);
}

} // namespace engine
