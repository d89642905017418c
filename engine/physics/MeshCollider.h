#pragma once
// A collider made of a mesh's triangles, tested exactly by ray casts; both faces of a triangle
// count. Its bounds (the mesh's vertices in world space) let a ray skip it cheaply, and inside it
// the bounds of runs of consecutive triangles let it skip most triangles. Both are kept until the
// mesh changes: after editing vertices, call mesh.MarkChanged() (the Recalculate* calls do).

#include "engine/core/Cloneable.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class MeshCollider : public Cloneable<MeshCollider, Collider> {
public:
    std::shared_ptr<Mesh> sharedMesh; // none: the collider is never hit

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override; // an empty box at the object without a mesh

protected:
    void OnEnable() override; // works out the runs of the mesh it has, so that no cast pays for them

private:
    // 32 consecutive triangles of one sub-mesh and the vertices they use.
    struct TriangleRun {
        int subMesh;
        std::size_t begin; // index of the run's first triangle index within the sub-mesh
        std::size_t end;
        std::size_t firstVertex; // the run's vertex indices in m_runVertices, once each
        std::size_t vertexEnd;
        Bounds bounds; // local, slightly padded
    };

    // Each is worked out from sharedMesh (set) when that is another mesh or has changed since. The
    // runs are refreshed when a ray reaches the collider's bounds, in the room of the earlier ones.
    void ForgetAnotherMesh() const;
    const Bounds& LocalBounds() const;
    const std::vector<TriangleRun>& Runs() const;

    mutable std::weak_ptr<const Mesh> m_cachedMesh; // what everything below was taken from
    mutable std::optional<unsigned> m_boundsVersion;
    mutable Bounds m_localBounds;
    mutable std::optional<unsigned> m_runsTopology;     // of m_runs' triangle ranges and m_runVertices
    mutable std::optional<unsigned> m_runBoundsVersion; // of the runs' bounds
    mutable std::vector<TriangleRun> m_runs;
    mutable std::vector<int> m_runVertices;
};

} // namespace engine
