#pragma once
// Position, rotation and scale of an object relative to its parent. The hierarchy itself (parent
// and ordered children) lives in Object, which owns its children.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : m_owner(owner) {}

    Object& GetObject() const { return m_owner; }
    Transform* Parent() const; // none for a root object

    glm::vec3 localPosition{0.f};
    glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale{1.f};

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const; // composed up the hierarchy
    glm::mat4 WorldToLocal() const;

    glm::vec3 Position() const; // world space
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 LossyScale() const;
    // Euler angles in degrees: x is turned first, then y, then z, each about the parent's axes.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    // The world rotation's angles. Every rotation has two sets, (x, y, z) and (x + 180, 180 - y,
    // z + 180): this gives the one whose y is nearer `nearY`. Given the y last written, it returns
    // the x and z written with it, so that a spin about y stays a spin past 90 degrees.
    // At y = +-90, x and z turn about one axis (gimbal lock): only their difference or sum is kept.
    glm::vec3 EulerAngles(float nearY = 0.f) const;
    void SetEulerAngles(const glm::vec3& degrees); // world

    glm::vec3 Forward() const; // +Z of the object in world space
    glm::vec3 Up() const;      // +Y
    glm::vec3 Right() const;   // +X

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const; // rotation only

private:
    Object& m_owner;
};

} // namespace engine
