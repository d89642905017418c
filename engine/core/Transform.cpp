/*
 * Derives world-space values from the local position, rotation and scale by recursing through the
 * parents up to the root. Nothing is cached, so a change to an ancestor shows in the next read,
 * and each world-space read costs a walk up the tree. The setters go the other way: they bring a
 * world value into the parent's space and store only the local result. Parents come from the
 * owning Object.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {
namespace {

float WrapDegrees(float degrees) { // into [-180, 180]
    // Whole turns are taken off to the nearest: 270 gives -90, and 190 gives -170.
    return std::remainder(degrees, 360.f);
}

} // namespace

Transform* Transform::Parent() const {
    Object* parent = m_owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    // Applied to a point from right to left: scale, then rotation, then translation.
    return glm::scale(glm::translate(glm::mat4(1.f), localPosition) * glm::mat4_cast(localRotation),
                      localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // A per-axis product that ignores rotations, so under a rotated parent with uneven scale it
    // only approximates the matrix.
    return parent ? parent->LossyScale() * localScale : localScale;
}

glm::vec3 Transform::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = glm::quat(glm::radians(degrees));
}

glm::vec3 Transform::EulerAngles(float nearY) const {
    const glm::vec3 angles = glm::degrees(glm::eulerAngles(Rotation()));
    const glm::vec3 other(WrapDegrees(angles.x + 180.f), WrapDegrees(180.f - angles.y),
                          WrapDegrees(angles.z + 180.f));
    // The difference is wrapped as well: -170 and 170 are 20 degrees apart, not 340.
    const auto apart = [nearY](float y) { return std::abs(WrapDegrees(y - nearY)); };
    // With nearY = 120 and angles (180, 60, 180), the other set is (0, 120, 0) and wins, 0 against
    // 60. A tie keeps the first set.
    return apart(other.y) < apart(angles.y) ? other : angles;
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return Rotation() * local;
}

} // namespace engine
