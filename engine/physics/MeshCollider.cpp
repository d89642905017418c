#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kRunIndices = 96; // 32 triangles: small enough to skip, big enough to be cheap
constexpr float kParallel = 1e-15f;     // |det| below this: the ray runs along the triangle's plane
// Barycentric slack (and the matching padding of the runs' bounds), so that rounding never lets a
// ray slip between two triangles sharing an edge. The collider's own bounds stay exact.
constexpr float kEdgeSlack = 1e-5f;

struct TriangleHit {
    float distance;
    float u; // weight of the second vertex
    float v; // weight of the third vertex
    int subMesh;
    std::size_t index; // of the triangle's first vertex index within its sub-mesh
    glm::vec3 normal;  // local, not normalised
};

// A ray prepared for many box tests: the inverse direction, and the axes it runs parallel to.
class RaySlabs {
public:
    RaySlabs(const glm::vec3& origin, const glm::vec3& direction) : m_origin(origin) {
        for (int axis = 0; axis < 3; ++axis) {
            m_parallel[axis] = std::abs(direction[axis]) < 1e-30f;
            m_inverse[axis] = m_parallel[axis] ? 0.f : 1.f / direction[axis];
        }
    }

    // The ray enters the box before maxDistance.
    bool Reaches(const Bounds& box, float maxDistance) const {
        float near = 0.f;
        float far = maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            if (m_parallel[axis]) {
                if (m_origin[axis] < box.min[axis] || m_origin[axis] > box.max[axis]) return false;
                continue;
            }
            float t0 = (box.min[axis] - m_origin[axis]) * m_inverse[axis];
            float t1 = (box.max[axis] - m_origin[axis]) * m_inverse[axis];
            if (t0 > t1) std::swap(t0, t1);
            near = std::max(near, t0);
            far = std::min(far, t1);
        }
        return near <= far;
    }

private:
    glm::vec3 m_origin;
    glm::vec3 m_inverse;
    bool m_parallel[3];
};

// Moller-Trumbore over the triangles [begin, end) of one sub-mesh, keeping `best` unless one of
// them is strictly nearer. The comparisons are written so that NaN (a singular transform) never
// counts as a hit.
void IntersectTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
                        int subMesh, std::size_t begin, std::size_t end, const glm::vec3& origin,
                        const glm::vec3& direction, bool& found, TriangleHit& best) {
    const std::size_t vertexCount = vertices.size();
    for (std::size_t i = begin; i + 2 < end; i += 3) {
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        const glm::vec3 v0 = vertices[a];
        const glm::vec3 edge1 = vertices[b] - v0;
        const glm::vec3 edge2 = vertices[c] - v0;
        const glm::vec3 p = glm::cross(direction, edge2);
        const float det = glm::dot(edge1, p);
        if (std::abs(det) < kParallel) continue;
        const float inverse = 1.f / det;
        const glm::vec3 s = origin - v0;
        const float u = glm::dot(s, p) * inverse;
        if (!(u >= -kEdgeSlack && u <= 1.f + kEdgeSlack)) continue;
        const glm::vec3 q = glm::cross(s, edge1);
        const float v = glm::dot(direction, q) * inverse;
        if (!(v >= -kEdgeSlack && u + v <= 1.f + kEdgeSlack)) continue;
        const float t = glm::dot(edge2, q) * inverse;
        if (!(t >= 0.f && t < best.distance)) continue; // on a shared edge the first triangle wins
        found = true;
        best = {t, u, v, subMesh, i, glm::cross(edge1, edge2)};
    }
}

// Six independent running extremes, one step per vertex: this runs after every mesh edit.
struct Extremes {
    float minX = std::numeric_limits<float>::infinity();
    float minY = minX, minZ = minX;
    float maxX = -minX, maxY = maxX, maxZ = maxX;

    void Add(const glm::vec3& point) {
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
        minZ = std::min(minZ, point.z);
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
        maxZ = std::max(maxZ, point.z);
    }
    Bounds ToBounds() const { // an empty box at the origin when nothing was added
        return minX <= maxX ? Bounds{{minX, minY, minZ}, {maxX, maxY, maxZ}} : Bounds{};
    }
};

} // namespace

void MeshCollider::ForgetAnotherMesh() const {
    if (!m_cachedMesh.owner_before(sharedMesh) && !sharedMesh.owner_before(m_cachedMesh)) return;
    m_cachedMesh = sharedMesh;
    m_boundsVersion.reset();
    m_runsTopology.reset();
    m_runBoundsVersion.reset();
}

const Bounds& MeshCollider::LocalBounds() const {
    ForgetAnotherMesh();
    const Mesh& mesh = *sharedMesh;
    if (m_boundsVersion == mesh.Version()) return m_localBounds;
    Extremes extremes;
    for (const glm::vec3& vertex : mesh.vertices)
        extremes.Add(vertex);
    m_localBounds = extremes.ToBounds();
    m_boundsVersion = mesh.Version();
    return m_localBounds;
}

const std::vector<MeshCollider::TriangleRun>& MeshCollider::Runs() const {
    ForgetAnotherMesh();
    const Mesh& mesh = *sharedMesh;
    if (m_runsTopology != mesh.TopologyVersion()) {
        m_runs.clear();
        m_runVertices.clear();
        std::size_t indices = 0; // each run uses each of its indices at most once
        std::size_t runs = 0;
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            indices += mesh.GetTriangles(subMesh).size();
            runs += (mesh.GetTriangles(subMesh).size() + kRunIndices - 1) / kRunIndices;
        }
        m_runVertices.reserve(indices);
        m_runs.reserve(runs);
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
            for (std::size_t begin = 0; begin + 2 < triangles.size(); begin += kRunIndices) {
                const std::size_t end = std::min(begin + kRunIndices, triangles.size());
                const std::size_t firstVertex = m_runVertices.size();
                m_runVertices.insert(m_runVertices.end(),
                                     triangles.begin() + static_cast<std::ptrdiff_t>(begin),
                                     triangles.begin() + static_cast<std::ptrdiff_t>(end));
                const auto runVertices = m_runVertices.begin() + static_cast<std::ptrdiff_t>(firstVertex);
                std::sort(runVertices, m_runVertices.end());
                m_runVertices.erase(std::unique(runVertices, m_runVertices.end()), m_runVertices.end());
                m_runs.push_back({subMesh, begin, end, firstVertex, m_runVertices.size(), Bounds{}});
            }
        }
        m_runsTopology = mesh.TopologyVersion();
        m_runBoundsVersion.reset();
    }
    if (m_runBoundsVersion != mesh.Version()) {
        // A run's bounds hold every vertex it uses; indices past the vertices are skipped, as
        // their triangles are when cast against.
        const glm::vec3 size = LocalBounds().Size();
        const glm::vec3 padding(kEdgeSlack * std::max({size.x, size.y, size.z}));
        const std::size_t vertexCount = mesh.vertices.size();
        for (TriangleRun& run : m_runs) {
            Extremes extremes;
            for (std::size_t i = run.firstVertex; i < run.vertexEnd; ++i) {
                const auto index = static_cast<std::size_t>(m_runVertices[i]);
                if (index < vertexCount) extremes.Add(mesh.vertices[index]);
            }
            const Bounds bounds = extremes.ToBounds();
            run.bounds = Bounds{bounds.min - padding, bounds.max + padding};
        }
        m_runBoundsVersion = mesh.Version();
    }
    return m_runs;
}

void MeshCollider::OnEnable() {
    Collider::OnEnable();
    if (sharedMesh) Runs();
}

Bounds MeshCollider::WorldBounds() const {
    if (!sharedMesh) {
        const glm::vec3 position = GetTransform().Position();
        return Bounds{position, position};
    }
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!sharedMesh) return false;
    const Mesh& mesh = *sharedMesh;
    const glm::mat4 toLocal = GetTransform().WorldToLocal();
    const glm::mat3 toLocalLinear(toLocal);
    // The local direction is the image of the unit world direction, so the ray parameter stays a
    // distance in world units under any scale.
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.f));
    const glm::vec3 direction = toLocalLinear * ray.direction;
    const RaySlabs slabs(origin, direction);

    bool found = false;
    // Strictly nearer hits replace the best, and a hit at exactly maxDistance still counts.
    TriangleHit best{
        std::nextafter(maxDistance, std::numeric_limits<float>::infinity()), 0.f, 0.f, 0, 0, glm::vec3(0.f)};
    for (const TriangleRun& run : Runs()) {
        if (!slabs.Reaches(run.bounds, best.distance)) continue;
        IntersectTriangles(mesh.vertices, mesh.GetTriangles(run.subMesh), run.subMesh, run.begin, run.end,
                           origin, direction, found, best);
    }
    if (!found) return false;

    std::size_t first = 0; // the triangle's place in the full triangle list
    for (int subMesh = 0; subMesh < best.subMesh; ++subMesh)
        first += mesh.GetTriangles(subMesh).size();
    const std::vector<int>& triangles = mesh.GetTriangles(best.subMesh);
    const float u = std::clamp(best.u, 0.f, 1.f);
    const float v = std::clamp(best.v, 0.f, 1.f - u);
    const glm::vec3 weights(1.f - u - v, u, v);

    hit.point = ray.origin + ray.direction * best.distance;
    hit.distance = best.distance;
    // Normals go by the inverse transpose, so that they stay perpendicular under non-uniform scale.
    hit.normal = glm::normalize(glm::transpose(toLocalLinear) * best.normal);
    hit.barycentricCoordinate = weights;
    hit.triangleIndex = static_cast<int>(first + best.index);
    hit.textureCoord = glm::vec2(0.f);
    if (mesh.uv.size() == mesh.vertices.size()) {
        for (std::size_t corner = 0; corner < 3; ++corner)
            hit.textureCoord += mesh.uv[static_cast<std::size_t>(triangles[best.index + corner])] *
                                weights[static_cast<int>(corner)];
    }
    return true;
}

} // namespace engine
