#pragma once
// The enabled cameras of a world, in the order they were enabled (Camera::Main and the renderer
// look here). Cameras join and leave by themselves; the registry is made when the first joins.

#include "engine/core/Subsystem.h"

#include <vector>

namespace engine {

class Camera;
class World;

class CameraRegistry : public Subsystem {
public:
    CameraRegistry() : Subsystem(SubsystemRank::Cameras) {}
    static CameraRegistry& Of(World& world); // the world's registry, added on first use

    void Add(Camera& camera);
    void Remove(Camera& camera); // a camera not in the registry is ignored
    const std::vector<Camera*>& Cameras() const { return m_cameras; }

private:
    std::vector<Camera*> m_cameras;
};

} // namespace engine
