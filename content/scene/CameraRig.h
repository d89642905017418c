#pragma once
// Moves the main camera between its home view and the gameplay close-up: while the close-up object
// is active in the hierarchy the camera glides to that object's pose, otherwise back to where it
// started. The close-up object only marks a pose (a virtual camera), so the camera that renders,
// and that the input's rays start from, is always the main one.

#include "engine/core/Cloneable.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace content {

class CameraRig : public engine::Cloneable<CameraRig> {
public:
    engine::Ref<engine::Object> m_closeUp; // set in the scene
    float m_smoothTime = 0.15f;            // seconds; the glide covers 95 % of the way in three

    void RemapReferences(const engine::CloneMap& map) override { m_closeUp = map.Remap(m_closeUp); }

protected:
    void OnCreate() override;     // the camera's pose now is home
    void OnLateUpdate() override; // after the frame's steps, so a switch shows in the same frame

private:
    glm::vec3 m_homePosition{0.f};
    glm::quat m_homeRotation{1.f, 0.f, 0.f, 0.f};
};

} // namespace content
