#pragma once
// Animates a mesh through control-point objects: each distinct vertex position of the source mesh
// gets a child object, and every frame the vertices at that position follow the child's local
// position (animate the children to deform the mesh). Needs a MeshFilter on the same object, which
// shows a live copy of the source mesh while the tool exists. The live mesh is the tool's own: it
// is rewritten where control points moved (normals and bounds with it), and left alone in a frame
// where none did.
//
// A copy (prefab instantiation) keeps its control points, re-pointed at the copied children, and
// animates a copy of the live mesh of its own.

#include "engine/core/Cloneable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Mesh.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class MeshFilter;
}

namespace Tandor::Tools {

class MeshAnimationTool : public engine::Cloneable<MeshAnimationTool> {
public:
    static constexpr float kSamePosition = 0.01f; // vertices closer than this follow one control point

    struct MeshControlPoint {
        bool selected = false;                   // for authoring tools
        engine::Ref<engine::Object> refPosition; // the control-point object
        std::vector<std::int32_t> vertexIndices; // the vertices at its position
    };

    MeshAnimationTool() = default;
    MeshAnimationTool(const MeshAnimationTool& other);

    std::vector<MeshControlPoint> controlPoints;

    // The source mesh; none takes the display's mesh at the next frame. A new source rebuilds the
    // control points.
    const std::shared_ptr<engine::Mesh>& OriginalMesh() const { return m_originalMesh; }
    void SetOriginalMesh(std::shared_ptr<engine::Mesh> mesh) { m_originalMesh = std::move(mesh); }
    const std::shared_ptr<engine::Mesh>& LiveMesh() const { return m_mesh; } // none without a source

    // Drops the control points and the live mesh, then, with a source, shows a fresh copy of it and
    // makes one control point (a child "ControlPoint<vertex index>") per distinct vertex position.
    void Init();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    // Late, so that control points moved by this frame's animators and tweens show at once.
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    engine::MeshFilter* Display() const;
    void DropControlPoints(); // destroys their objects and forgets them

    std::shared_ptr<engine::Mesh> m_mesh;
    std::shared_ptr<engine::Mesh> m_originalMesh;
    std::shared_ptr<engine::Mesh> m_lastOriginalMesh;
    std::vector<glm::vec3> m_vertices; // the control points' positions, staged
    std::vector<std::int32_t> m_moved; // the vertices this frame moved, room kept
    bool m_refreshWhole = false;       // the live mesh is new: every normal and the bounds are due
};

} // namespace Tandor::Tools
