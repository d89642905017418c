#pragma once
// Deforms a tooth's mesh for filling and cutting. The tooth keeps a live copy of its source mesh and
// a set of points, each a group of vertices sharing one position; the tool pushes a point from its
// start shape (P = O + D) back onto its target O. Cavity points move 1 s after the filling tool
// passed over them, deform points move at once under the bur.
//
// A copy (prefab instantiation) carries the asset: source mesh, points and settings, never the
// run-time state; it makes its own live and target meshes at its creation, unless it has no cavity
// or deform point to move: then the source mesh is its live mesh, and it has no target mesh.

#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/MeshCollider.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class MeshFilter;
class Transform;
} // namespace engine

namespace Tandor {

class TeethMeshControler : public engine::Cloneable<TeethMeshControler> {
public:
    enum class Tool : std::int32_t { Selector = 0, Unselector = 1, Editor = 2 };
    enum class EditMode : std::int32_t { Deform = 0, Cavity = 1 };

    // Vertices of the mesh at one position, all moved together. Positions are mesh-local.
    struct Point {
        glm::vec3 originalPosition{0.f};         // O: the target (healthy) position
        glm::vec3 position{0.f};                 // P: the current position
        std::span<const std::int32_t> vertexIndices; // the vertices at this position, in its controller's table
        glm::vec3 direction{0.f};                // D: start position - target position

        void SetOriginalPosition();                       // O = P, D = 0
        void InvertOriginalPositionAndDeformedPosition(); // swap O and P, D = P - O
        void ComputeDirection() { direction = position - originalPosition; }
        void ResetPosition() { position = originalPosition + direction; } // the start shape
        void ResetToOriginalPosition() { position = originalPosition; }   // the target
        float Progression() const; // 0 at the start shape, 1 on the target (or with no offset)
    };

    static constexpr float kMinCavityFillingSpeed = 0.1f;

    TeethMeshControler() = default;
    TeethMeshControler(const TeethMeshControler& other);

    Tool selectedTool = Tool::Selector;
    EditMode editMode = EditMode::Cavity; // which points Modify works on
    bool authoringView = false;           // true only where tooth assets are prepared, never in play

    // --- Play ---
    // Works the points of editMode within `radius` of the tool's local z axis (tool-local units);
    // returns how many of them still had work.
    int Modify(const engine::Transform& tool, float radius);
    std::vector<float> GetRepairingProgression() const; // per cavity point: 0 at start, 1 on target
    std::vector<float> GetCuttingProgression() const;   // per deform point, likewise
    float RepairingCompletion() const; // the mean repairing progression; 1 without cavity points
    float CuttingCompletion() const;   // the mean cutting progression; 1 without deform points
    void ResetToOriginalPosition();                     // every selected point onto its target
    std::vector<glm::vec2> GetCavitiesUVs() const;      // per cavity point: live uv of its first vertex
    void UpdateMesh();                                  // writes every P into the live mesh
    void UpdateBaseMesh();                              // writes every O into the target mesh

    const std::vector<Point>& cavitySelectedPoints() const { return m_cavitySelectedPoints; }
    const std::vector<Point>& deformSelectedPoints() const { return m_deformSelectedPoints; }
    const std::vector<Point>& unselectPoints() const { return *m_unselectPoints; }
    const std::shared_ptr<engine::Mesh>& BaseMesh() const { return m_baseMesh; } // the target shape
    // The live mesh: the one shown.
    const std::shared_ptr<engine::Mesh>& CurrentMesh() const { return m_mesh ? m_mesh : m_originalMesh; }

    float CavityFillingSpeed() const { return m_cavityFillingSpeed; }
    void SetCavityFillingSpeed(float speed); // raised to kMinCavityFillingSpeed

    // --- Authoring ---
    // Rebuilds from the source mesh (the display's mesh when none is set): every vertex group
    // becomes an unselected point, a fresh live mesh is shown and used by the collider.
    void Init();
    void ResetPointsToMesh();                           // every vertex group an unselected point again
    void ResetSelectedPointsToMesh(Point& point) const; // O = P = the source position of the point
    void RepairDirections();                            // D = P - O for every selected point
    void RepairMeshRef();                               // re-links live mesh, display and collider
    void ResetPosition();                               // every selected point to its start shape
    // Authoring done: the source mesh shown again and the live mesh dropped, as a prefab keeps only
    // what its copies take.
    void FinishAuthoring() { ShowSourceMesh(); }
    // Moves the unselected points matching `predicate` into `list`; returns how many.
    int SelectPoints(const std::function<bool(const Point&)>& predicate, EditMode list);
    // Moves the points of `list` matching `predicate` back onto the source mesh, unselected.
    int UnselectPoints(const std::function<bool(const Point&)>& predicate, EditMode list);
    // P = newPosition(point), D = P - O for every point of `list`; the live mesh shows them.
    void EditPoints(EditMode list, const std::function<glm::vec3(const Point&)>& newPosition);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Point>& PointsOf(EditMode list);
    std::vector<Point>& UnselectedToChange(); // this controller's own, no longer shared with its copies
    engine::MeshFilter* Display() const;
    void ShowSourceMesh(); // display and collider back on the source; the live mesh is dropped
    void MovePoint(Point& point, glm::vec3 position); // the staged vertices follow; shown by ApplyMoves
    void PrepareMoves(); // room for the moves of the live mesh, so that moving allocates nothing
    void ApplyMoves(); // the moved vertices into the live mesh, their normals alone recomputed
    // After any change of the points: every tooth asks for its completion every frame, and most
    // frames move none of its points.
    void ForgetCompletions();

    // A pass of the filling tool: the cavity points it reached are m_delayedPoints up to `end`
    // (from the previous pass's end), filled one step once `timer` runs out.
    struct DelayedFill {
        float timer = 0; // seconds left
        std::size_t end = 0;
    };

    std::shared_ptr<engine::Mesh> m_mesh;
    std::shared_ptr<engine::Mesh> m_baseMesh;
    std::shared_ptr<engine::Mesh> m_originalMesh;
    std::shared_ptr<engine::Mesh> m_lastOriginalMesh;
    engine::Ref<engine::MeshCollider> m_meshCollider;
    float m_cavityFillingSpeed = 1;
    std::vector<Point> m_cavitySelectedPoints;
    std::vector<Point> m_deformSelectedPoints;
    // Only authoring reads or changes them: a copy shares its template's until it authors.
    std::shared_ptr<std::vector<Point>> m_unselectPoints = std::make_shared<std::vector<Point>>();
    // Every point's vertex indices, point after point; never changed once made, so copies share it.
    std::shared_ptr<const std::vector<std::int32_t>> m_pointVertices;
    std::vector<glm::vec3> m_vertices;         // the live positions, staged
    std::vector<std::int32_t> m_movedVertices; // staged but not yet in the live mesh
    // Kept across frames, so that steady play allocates nothing for them.
    std::vector<DelayedFill> m_delayedFills;
    std::vector<std::uint32_t> m_delayedPoints; // indices into m_cavitySelectedPoints
    // The completions as last computed, until ForgetCompletions; a copy computes its own.
    struct KnownMean {
        bool known = false;
        float mean = 1;
    };
    mutable KnownMean m_repairingCompletion;
    mutable KnownMean m_cuttingCompletion;
};

} // namespace Tandor
