/*
 * Deforms a mesh in two stages: child positions go into the staged m_vertices, and the entries
 * that changed go on into the live mesh. OnLateUpdate drives this and calls Init whenever the
 * source differs from the one last built. Between updates the staged and live vertices are equal,
 * which lets a frame without movement stop early.
 */
#include "game/gameplay/MeshAnimationTool.h"

#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"
#include "game/gameplay/ControlPoint.h"

#include <glm/glm.hpp>

#include <string>

namespace Tandor::Tools {

// The last source is copied with the source, so a copy of a built tool sees no change at its first
// update and skips Init, which would destroy the copied control points.
MeshAnimationTool::MeshAnimationTool(const MeshAnimationTool& other)
    : Cloneable(other), controlPoints(other.controlPoints),
      m_mesh(other.m_mesh ? std::make_shared<engine::Mesh>(*other.m_mesh) : nullptr),
      m_originalMesh(other.m_originalMesh), m_lastOriginalMesh(other.m_lastOriginalMesh),
      m_vertices(other.m_vertices), m_refreshWhole(other.m_refreshWhole) {
    m_moved.reserve(m_vertices.size());
}

void MeshAnimationTool::RemapReferences(const engine::CloneMap& map) {
    for (MeshControlPoint& point : controlPoints)
        point.refPosition = map.Remap(point.refPosition);
}

engine::MeshFilter* MeshAnimationTool::Display() const {
    return GetObject().GetComponent<engine::MeshFilter>();
}

// A copy shows its own live mesh, not the original's.
void MeshAnimationTool::OnCreate() {
    if (engine::MeshFilter* display = Display(); display && m_mesh) display->sharedMesh = m_mesh;
}

void MeshAnimationTool::DropControlPoints() {
    for (const MeshControlPoint& point : controlPoints)
        if (point.refPosition) GetWorld().Destroy(*point.refPosition);
    controlPoints.clear();
}

void MeshAnimationTool::Init() {
    DropControlPoints();
    m_mesh.reset();
    m_vertices.clear();
    engine::MeshFilter* display = Display();
    // Done before the null check, so that without a source the dropped live mesh is no longer on
    // display.
    if (display) display->sharedMesh = m_originalMesh;
    if (!m_originalMesh) return;
    m_mesh = std::make_shared<engine::Mesh>(*m_originalMesh);
    if (display) display->sharedMesh = m_mesh;
    m_vertices = m_mesh->vertices;
    m_moved.reserve(m_vertices.size());
    m_refreshWhole = true;

    // A vertex already taken starts no point of its own: if 0 and 4 share a position,
    // ControlPoint0 takes both and i = 4 is skipped. Near but unequal vertices snap to the first
    // one's position at the next update.
    std::vector<bool> listed(m_vertices.size(), false);
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        if (listed[i]) continue;
        engine::Object& child = GetObject().CreateChild("ControlPoint" + std::to_string(i));
        child.GetTransform().localPosition = m_vertices[i];
        child.AddComponent<ControlPoint>().gizmoSize = 0.001f;
        MeshControlPoint point;
        point.refPosition = child;
        for (std::size_t j = 0; j < m_vertices.size(); ++j) {
            if (glm::distance(m_vertices[i], m_vertices[j]) >= kSamePosition) continue;
            point.vertexIndices.push_back(static_cast<std::int32_t>(j));
            listed[j] = true;
        }
        controlPoints.push_back(std::move(point));
    }
}

void MeshAnimationTool::OnLateUpdate() {
    // Comes before the comparison below, so a mesh adopted here is built in the same frame.
    if (!m_originalMesh) {
        if (engine::MeshFilter* display = Display()) m_originalMesh = display->sharedMesh;
    }
    if (m_originalMesh != m_lastOriginalMesh) {
        m_lastOriginalMesh = m_originalMesh;
        Init();
    }
    if (!m_mesh) return;
    m_moved.clear();
    for (const MeshControlPoint& point : controlPoints) {
        if (!point.refPosition) continue;
        const glm::vec3 position = point.refPosition->GetTransform().localPosition;
        for (const std::int32_t index : point.vertexIndices) {
            if (index < 0 || static_cast<std::size_t>(index) >= m_vertices.size()) continue;
            glm::vec3& staged = m_vertices[static_cast<std::size_t>(index)];
            // The exact comparison keeps resting vertices out of m_moved, and so out of the normal
            // update.
            if (staged == position) continue;
            staged = position;
            m_moved.push_back(index);
        }
    }
    // A new mesh needs all its normals, not just those around moved vertices. The size check also
    // keeps the indexed writes below in range.
    if (m_refreshWhole || m_mesh->vertices.size() != m_vertices.size()) {
        m_refreshWhole = false;
        m_mesh->vertices = m_vertices;
        m_mesh->RecalculateNormals();
        m_mesh->RecalculateBounds();
        return;
    }
    if (m_moved.empty()) return;
    for (const std::int32_t index : m_moved)
        m_mesh->vertices[static_cast<std::size_t>(index)] = m_vertices[static_cast<std::size_t>(index)];
    // The partial recomputation gives the whole one's bits: the other normals are current.
    m_mesh->RecalculateNormals(m_moved);
    m_mesh->RecalculateBounds();
}

void MeshAnimationTool::OnDestroy() {
    DropControlPoints();
    // The source is shown again, since the live mesh goes with the tool.
    if (engine::MeshFilter* display = Display()) display->sharedMesh = m_originalMesh;
    m_mesh.reset();
}

} // namespace Tandor::Tools
