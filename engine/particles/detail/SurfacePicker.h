#pragma once
// Area-weighted random points on a mesh's valid triangles (indices inside the vertices, area above
// zero), for emission from a surface. It keeps what it read of a mesh until the mesh changes
// (another mesh, or a new Version or TopologyVersion), and reads again into the same room: once it
// has room for a mesh's triangles, it never allocates for that mesh again.

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Random;

struct SurfacePoint {
    glm::vec3 position;
    glm::vec3 normal; // unit: the smooth normal when the mesh has normals, else the face's
};

class SurfacePicker {
public:
    void MakeRoom(const Mesh& mesh);                 // for all of the mesh's triangles
    void Refresh(const std::shared_ptr<Mesh>& mesh); // reads `mesh` (none: empty) if it changed
    bool Empty() const { return m_triangles.empty(); }
    SurfacePoint Pick(Random& random) const; // on the mesh last refreshed, which is alive; not Empty

private:
    struct Triangle {
        int a, b, c;
        float cumulativeArea; // of this and every earlier triangle (twice the area; only ratios matter)
    };

    std::weak_ptr<const Mesh> m_identity; // the mesh read, by owner
    const Mesh* m_mesh = nullptr;
    unsigned m_version = 0;
    unsigned m_topologyVersion = 0;
    std::vector<Triangle> m_triangles;
};

} // namespace engine
