#include "game/gameplay/TeethMeshControler.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshFilter.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <utility>

namespace Tandor {
namespace {

using Point = TeethMeshControler::Point;

constexpr float kFillDelay = 1.f;        // seconds between the filling tool's pass and the fill
constexpr float kSamePosition = 0.0001f; // vertices closer than this form one point
constexpr float kNoDirection = 0.001f;   // a shorter start offset means no work
// Passes of the filling tool waiting at once: a pass a frame over the delay, at 60 frames a second.
constexpr std::size_t kPassesInDelay = 64;

// The point is still short of its target.
bool HasWork(const Point& point) {
    return glm::dot(point.originalPosition - point.position, point.direction) < 0.f;
}

// The mean progression, summed in point order; 1 without points.
float MeanProgression(const std::vector<Point>& points) {
    if (points.empty()) return 1.f;
    float sum = 0;
    for (const Point& point : points)
        sum += point.Progression();
    return sum / static_cast<float>(points.size());
}

template <class KnownMean>
float Remembered(KnownMean& known, const std::vector<Point>& points) {
    if (!known.known) known = {true, MeanProgression(points)};
    return known.mean;
}

std::vector<float> Progressions(const std::vector<Point>& points) {
    std::vector<float> progressions;
    progressions.reserve(points.size());
    for (const Point& point : points)
        progressions.push_back(point.Progression());
    return progressions;
}

// Writes `field` of each point at its vertex indices; a later point wins a shared index. Indices
// outside the buffer (points of another mesh) are left out.
void WritePositions(std::vector<glm::vec3>& vertices, std::span<const Point> points,
                    glm::vec3 Point::*field) {
    for (const Point& point : points)
        for (const std::int32_t index : point.vertexIndices)
            if (index >= 0 && static_cast<std::size_t>(index) < vertices.size())
                vertices[static_cast<std::size_t>(index)] = point.*field;
}

void RecalculateShape(engine::Mesh& mesh) {
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

// Moves the points of `from` matching `predicate` to the end of `to`, keeping both orders. Both
// end at their size: copies and prefabs keep them as they are.
int MoveMatching(std::vector<Point>& from, std::vector<Point>& to,
                 const std::function<bool(const Point&)>& predicate) {
    const std::size_t before = to.size();
    std::size_t kept = 0;
    for (const Point& point : from)
        if (predicate(point)) to.push_back(point);
        else from[kept++] = point;
    from.resize(kept);
    from.shrink_to_fit();
    to.shrink_to_fit();
    return static_cast<int>(to.size() - before);
}

// The vertices hashed by the cube, a few grouping distances wide, that they lie in, so that grouping
// is linear in the vertex count: the vertices close to one lie in the cubes that its neighbourhood
// overlaps (the distance widened by a margin far above the rounding of the distance and of the
// divisions), and the distance test among them is the exact one. Cube coordinates are packed into
// one key modulo 2^21 per axis: cubes that far apart share keys, which only adds candidates that
// the distance test turns down.
class VertexGrid {
public:
    explicit VertexGrid(const std::vector<glm::vec3>& vertices)
        : m_vertices(vertices), m_keys(vertices.size()), m_next(vertices.size(), kEnd),
          m_bucketBits(static_cast<int>(std::bit_width(vertices.size())) + 1),
          m_first(std::size_t{1} << m_bucketBits, kEnd) {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const glm::vec3& v = vertices[i];
            if (!IsFinite(v)) continue;
            m_keys[i] = Key(CellIndex(v.x), CellIndex(v.y), CellIndex(v.z));
            std::size_t& first = m_first[Bucket(m_keys[i])];
            m_next[i] = first;
            first = i;
        }
    }

    // Every vertex closer than kSamePosition to vertex `index`, itself included, in index order.
    std::vector<std::int32_t> Related(std::size_t index) const {
        std::vector<std::int32_t> related;
        const glm::vec3& v = m_vertices[index];
        if (!IsFinite(v)) return related; // a non-finite position is at no distance from anything
        for (std::int64_t x = CellIndex(v.x - kReach); x <= CellIndex(v.x + kReach); ++x)
            for (std::int64_t y = CellIndex(v.y - kReach); y <= CellIndex(v.y + kReach); ++y)
                for (std::int64_t z = CellIndex(v.z - kReach); z <= CellIndex(v.z + kReach); ++z) {
                    const std::uint64_t key = Key(x, y, z);
                    for (std::size_t i = m_first[Bucket(key)]; i != kEnd; i = m_next[i])
                        if (m_keys[i] == key && glm::distance(v, m_vertices[i]) < kSamePosition)
                            related.push_back(static_cast<std::int32_t>(i));
                }
        std::sort(related.begin(), related.end());
        return related;
    }

private:
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    static constexpr double kCellSize = 4.0 * kSamePosition;
    static constexpr double kReach = 1.001 * kSamePosition;
    // Far beyond any mesh: positions out there are so coarse that only equal ones are close, and
    // equal ones share the clamped cell.
    static constexpr double kCellLimit = 1e15;
    static constexpr std::uint64_t kAxisMask = (std::uint64_t{1} << 21) - 1;

    static bool IsFinite(const glm::vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
    static std::int64_t CellIndex(double coordinate) {
        return static_cast<std::int64_t>(
            std::clamp(std::floor(coordinate / kCellSize), -kCellLimit, kCellLimit));
    }
    static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
        return (static_cast<std::uint64_t>(x) & kAxisMask) |
               (static_cast<std::uint64_t>(y) & kAxisMask) << 21 |
               (static_cast<std::uint64_t>(z) & kAxisMask) << 42;
    }
    std::size_t Bucket(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - m_bucketBits));
    }

    const std::vector<glm::vec3>& m_vertices;
    std::vector<std::uint64_t> m_keys; // per vertex, its cube's key
    std::vector<std::size_t> m_next;   // per vertex, the next vertex of its bucket
    int m_bucketBits;                  // at least twice as many buckets as vertices
    std::vector<std::size_t> m_first;  // per bucket, its first vertex
};

} // namespace

float Point::Progression() const {
    const float length = glm::length(direction);
    if (length <= kNoDirection) return 1.f;
    return glm::length(direction - (position - originalPosition)) / length;
}

void Point::SetOriginalPosition() {
    originalPosition = position;
    ComputeDirection();
}

void Point::InvertOriginalPositionAndDeformedPosition() {
    std::swap(originalPosition, position);
    ComputeDirection();
}

// The run-time state (live and target meshes, vertex buffer, pending fills) stays behind.
TeethMeshControler::TeethMeshControler(const TeethMeshControler& other)
    : Cloneable(other), selectedTool(other.selectedTool), editMode(other.editMode),
      authoringView(other.authoringView), m_originalMesh(other.m_originalMesh),
      m_lastOriginalMesh(other.m_lastOriginalMesh), m_meshCollider(other.m_meshCollider),
      m_cavityFillingSpeed(other.m_cavityFillingSpeed), m_cavitySelectedPoints(other.m_cavitySelectedPoints),
      m_deformSelectedPoints(other.m_deformSelectedPoints), m_unselectPoints(other.m_unselectPoints),
      m_pointVertices(other.m_pointVertices) {}

void TeethMeshControler::RemapReferences(const engine::CloneMap& map) {
    m_meshCollider = map.Remap(m_meshCollider);
}

void TeethMeshControler::SetCavityFillingSpeed(float speed) {
    m_cavityFillingSpeed = speed >= kMinCavityFillingSpeed ? speed : kMinCavityFillingSpeed;
}

// --- Play ---

void TeethMeshControler::OnCreate() {
    if (!m_originalMesh || m_originalMesh != m_lastOriginalMesh || m_mesh) return;
    // Nothing moves a tooth without cavity or deform points: it shows the source mesh itself,
    // shared with the other copies and with its GPU copy, instead of two copies of its own.
    const bool moves = !m_cavitySelectedPoints.empty() || !m_deformSelectedPoints.empty();
    if (moves) {
        m_originalMesh->PrepareNormalUpdates();
        m_mesh = std::make_shared<engine::Mesh>(*m_originalMesh);
        m_baseMesh = std::make_shared<engine::Mesh>(*m_originalMesh);
    }
    if (engine::MeshFilter* display = Display()) display->sharedMesh = CurrentMesh();
    if (m_meshCollider) m_meshCollider->sharedMesh = CurrentMesh();
    if (!moves) return;
    m_vertices = m_mesh->vertices;
    UpdateMesh();
    UpdateBaseMesh();
    PrepareMoves();
}

void TeethMeshControler::OnUpdate() {
    if (!m_originalMesh)
        if (engine::MeshFilter* display = Display()) m_originalMesh = display->sharedMesh;
    if (m_originalMesh != m_lastOriginalMesh) Init();

    if (authoringView) {
        if (selectedTool == Tool::Editor) UpdateMesh();
        return;
    }

    if (m_delayedFills.empty()) return;
    const float deltaTime = GetTime().deltaTime;
    // Every pass waits the same delay, so the passes come due in the order they were made.
    std::size_t due = 0;
    std::size_t duePoints = 0;
    for (DelayedFill& fill : m_delayedFills) {
        fill.timer -= deltaTime;
        if (fill.timer < 0.f) {
            ++due;
            duePoints = fill.end;
        }
    }
    if (due == 0) return; // nothing moved: the live mesh is current
    const float step = deltaTime * m_cavityFillingSpeed;
    for (std::size_t i = 0; i < duePoints; ++i) {
        const std::size_t index = m_delayedPoints[i];
        if (index >= m_cavitySelectedPoints.size()) continue; // the list was re-authored since
        Point& point = m_cavitySelectedPoints[index];
        MovePoint(point, HasWork(point) ? point.position - point.direction * step : point.originalPosition);
    }
    m_delayedFills.erase(m_delayedFills.begin(), m_delayedFills.begin() + static_cast<std::ptrdiff_t>(due));
    m_delayedPoints.erase(m_delayedPoints.begin(), m_delayedPoints.begin() + static_cast<std::ptrdiff_t>(duePoints));
    for (DelayedFill& fill : m_delayedFills)
        fill.end -= duePoints;
    ApplyMoves();
}

void TeethMeshControler::OnDestroy() {
    ShowSourceMesh();
}

int TeethMeshControler::Modify(const engine::Transform& tool, float radius) {
    const bool cavity = editMode == EditMode::Cavity;
    std::vector<Point>& points = PointsOf(editMode);
    // Tooth-local to tool-local in one matrix: the reach test needs only q.x and q.y.
    const glm::mat4 toothToTool = tool.WorldToLocal() * GetTransform().LocalToWorld();
    const float deltaTime = GetTime().deltaTime;
    const float radiusSquared = radius * radius;

    const std::size_t firstDelayed = m_delayedPoints.size();
    int count = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Point& point = points[i];
        const glm::vec3& p = point.position;
        // Reach is a cylinder around the tool's axis: q.z is not looked at.
        const float qx =
            toothToTool[0][0] * p.x + toothToTool[1][0] * p.y + toothToTool[2][0] * p.z + toothToTool[3][0];
        const float qy =
            toothToTool[0][1] * p.x + toothToTool[1][1] * p.y + toothToTool[2][1] * p.z + toothToTool[3][1];
        const float distanceSquared = qx * qx + qy * qy;
        if (!(distanceSquared < radiusSquared)) continue;
        if (cavity) {
            m_delayedPoints.push_back(static_cast<std::uint32_t>(i));
            if (HasWork(point)) ++count;
        } else if (HasWork(point)) {
            const float distance = std::sqrt(distanceSquared);
            MovePoint(point, point.position - point.direction * (deltaTime * ((radius - distance) * 3.f + 1.f)));
            ++count;
        } else {
            MovePoint(point, point.originalPosition);
        }
    }
    if (m_delayedPoints.size() > firstDelayed) m_delayedFills.push_back({kFillDelay, m_delayedPoints.size()});
    // Cavity points in reach only schedule their fill, so the live mesh is already current; it is
    // rewritten when the fill comes due (OnUpdate). Deform counts are points that moved; points
    // only put back onto their target wait for the next pass that moves one.
    if (count > 0 && !cavity) ApplyMoves();
    return count;
}

std::vector<float> TeethMeshControler::GetRepairingProgression() const {
    return Progressions(m_cavitySelectedPoints);
}

std::vector<float> TeethMeshControler::GetCuttingProgression() const {
    return Progressions(m_deformSelectedPoints);
}

float TeethMeshControler::RepairingCompletion() const {
    return Remembered(m_repairingCompletion, m_cavitySelectedPoints);
}

float TeethMeshControler::CuttingCompletion() const {
    return Remembered(m_cuttingCompletion, m_deformSelectedPoints);
}

void TeethMeshControler::ResetToOriginalPosition() {
    for (Point& point : m_cavitySelectedPoints)
        point.ResetToOriginalPosition();
    for (Point& point : m_deformSelectedPoints)
        point.ResetToOriginalPosition();
    UpdateMesh();
}

std::vector<glm::vec2> TeethMeshControler::GetCavitiesUVs() const {
    std::vector<glm::vec2> uvs;
    uvs.reserve(m_cavitySelectedPoints.size());
    for (const Point& point : m_cavitySelectedPoints) {
        glm::vec2 uv(0.f);
        if (m_mesh && !point.vertexIndices.empty()) {
            const std::int32_t index = point.vertexIndices.front();
            if (index >= 0 && static_cast<std::size_t>(index) < m_mesh->uv.size())
                uv = m_mesh->uv[static_cast<std::size_t>(index)];
        }
        uvs.push_back(uv);
    }
    return uvs;
}

void TeethMeshControler::UpdateMesh() {
    ForgetCompletions(); // every caller has just changed the points
    if (!m_mesh) return;
    WritePositions(m_vertices, m_cavitySelectedPoints, &Point::position);
    WritePositions(m_vertices, m_deformSelectedPoints, &Point::position);
    m_mesh->vertices = m_vertices;
    RecalculateShape(*m_mesh);
    m_movedVertices.clear();
}

void TeethMeshControler::MovePoint(Point& point, glm::vec3 position) {
    if (position == point.position) return; // a point kept on its target moves nothing
    point.position = position;
    ForgetCompletions();
    for (const std::int32_t index : point.vertexIndices)
        if (index >= 0 && static_cast<std::size_t>(index) < m_vertices.size()) {
            m_vertices[static_cast<std::size_t>(index)] = position;
            m_movedVertices.push_back(index);
        }
}

// The live mesh's vertex-to-triangle map is made here, not in the first frame the tool reaches it.
void TeethMeshControler::PrepareMoves() {
    m_movedVertices.reserve(m_vertices.size());
    if (!m_cavitySelectedPoints.empty()) {
        m_delayedFills.reserve(kPassesInDelay);
        m_delayedPoints.reserve(kPassesInDelay * m_cavitySelectedPoints.size());
    }
    m_mesh->RecalculateNormals(std::span<const int>{});
}

void TeethMeshControler::ApplyMoves() {
    if (!m_mesh || m_movedVertices.empty()) return;
    if (m_mesh->vertices.size() != m_vertices.size()) return UpdateMesh();
    for (const std::int32_t index : m_movedVertices)
        m_mesh->vertices[static_cast<std::size_t>(index)] = m_vertices[static_cast<std::size_t>(index)];
    m_mesh->RecalculateNormals(m_movedVertices);
    m_mesh->RecalculateBounds();
    m_movedVertices.clear();
}

void TeethMeshControler::ForgetCompletions() {
    m_repairingCompletion.known = false;
    m_cuttingCompletion.known = false;
}

void TeethMeshControler::UpdateBaseMesh() {
    if (!m_baseMesh) return;
    WritePositions(m_baseMesh->vertices, m_cavitySelectedPoints, &Point::originalPosition);
    WritePositions(m_baseMesh->vertices, m_deformSelectedPoints, &Point::originalPosition);
    RecalculateShape(*m_baseMesh);
}

// --- Authoring ---

void TeethMeshControler::Init() {
    if (!m_meshCollider) m_meshCollider = GetObject().GetComponent<engine::MeshCollider>();
    engine::MeshFilter* display = Display();
    if (!m_originalMesh && display) m_originalMesh = display->sharedMesh;
    ShowSourceMesh();
    m_lastOriginalMesh = m_originalMesh; // the points below are built from it
    if (m_originalMesh) {
        m_originalMesh->PrepareNormalUpdates(); // every live copy of it shares the map
        m_mesh = std::make_shared<engine::Mesh>(*m_originalMesh);
        if (display) display->sharedMesh = m_mesh;
        if (m_meshCollider) m_meshCollider->sharedMesh = m_mesh;
        m_vertices = m_mesh->vertices;
        PrepareMoves();
    }
    ResetPointsToMesh();
}

void TeethMeshControler::ResetPointsToMesh() {
    ForgetCompletions();
    m_cavitySelectedPoints.clear();
    m_deformSelectedPoints.clear();
    m_unselectPoints = std::make_shared<std::vector<Point>>();
    if (!m_originalMesh) return;
    const std::vector<glm::vec3>& vertices = m_originalMesh->vertices;
    const VertexGrid grid(vertices);
    std::vector<bool> listed(vertices.size(), false);
    auto table = std::make_shared<std::vector<std::int32_t>>();
    std::vector<std::size_t> ends; // per point, where its indices end in the table
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (listed[i]) continue;
        for (const std::int32_t index : grid.Related(i)) {
            listed[static_cast<std::size_t>(index)] = true;
            table->push_back(index);
        }
        Point point;
        point.originalPosition = point.position = vertices[i];
        m_unselectPoints->push_back(point);
        ends.push_back(table->size());
    }
    table->shrink_to_fit();
    // The spans are taken once the table is whole: growing it moves it.
    std::size_t first = 0;
    for (std::size_t p = 0; p < ends.size(); ++p) {
        (*m_unselectPoints)[p].vertexIndices =
            std::span<const std::int32_t>(*table).subspan(first, ends[p] - first);
        first = ends[p];
    }
    m_pointVertices = std::move(table);
}

void TeethMeshControler::ResetSelectedPointsToMesh(Point& point) const {
    if (!m_originalMesh || point.vertexIndices.empty()) return;
    const std::int32_t index = point.vertexIndices.front();
    if (index < 0 || static_cast<std::size_t>(index) >= m_originalMesh->vertices.size()) return;
    point.originalPosition = point.position = m_originalMesh->vertices[static_cast<std::size_t>(index)];
}

void TeethMeshControler::RepairDirections() {
    ForgetCompletions();
    for (Point& point : m_cavitySelectedPoints)
        point.ComputeDirection();
    for (Point& point : m_deformSelectedPoints)
        point.ComputeDirection();
}

void TeethMeshControler::RepairMeshRef() {
    engine::MeshFilter* display = Display();
    if (!m_mesh && display && display->sharedMesh) {
        m_mesh = display->sharedMesh;
        m_vertices = m_mesh->vertices;
    }
    if (m_meshCollider && !m_meshCollider->sharedMesh) m_meshCollider->sharedMesh = m_mesh;
    if (display && !display->sharedMesh) display->sharedMesh = m_mesh;
}

void TeethMeshControler::ResetPosition() {
    for (Point& point : m_cavitySelectedPoints)
        point.ResetPosition();
    for (Point& point : m_deformSelectedPoints)
        point.ResetPosition();
    UpdateMesh();
}

int TeethMeshControler::SelectPoints(const std::function<bool(const Point&)>& predicate, EditMode list) {
    ForgetCompletions();
    return MoveMatching(UnselectedToChange(), PointsOf(list), predicate);
}

int TeethMeshControler::UnselectPoints(const std::function<bool(const Point&)>& predicate, EditMode list) {
    std::vector<Point>& unselected = UnselectedToChange();
    const std::size_t first = unselected.size();
    const int moved = MoveMatching(PointsOf(list), unselected, predicate);
    if (moved == 0) return 0;
    const std::span<Point> released = std::span<Point>(unselected).subspan(first);
    for (Point& point : released) {
        ResetSelectedPointsToMesh(point);
        point.ComputeDirection();
    }
    // Selected points are no longer written there: put the released vertices back themselves.
    WritePositions(m_vertices, released, &Point::position);
    UpdateMesh();
    return moved;
}

void TeethMeshControler::EditPoints(EditMode list,
                                    const std::function<glm::vec3(const Point&)>& newPosition) {
    for (Point& point : PointsOf(list)) {
        point.position = newPosition(point);
        point.ComputeDirection();
    }
    UpdateMesh();
}

// --- Helpers ---

std::vector<Point>& TeethMeshControler::PointsOf(EditMode list) {
    return list == EditMode::Cavity ? m_cavitySelectedPoints : m_deformSelectedPoints;
}

std::vector<Point>& TeethMeshControler::UnselectedToChange() {
    if (m_unselectPoints.use_count() > 1)
        m_unselectPoints = std::make_shared<std::vector<Point>>(*m_unselectPoints);
    return *m_unselectPoints;
}

engine::MeshFilter* TeethMeshControler::Display() const {
    return GetObject().GetComponent<engine::MeshFilter>();
}

void TeethMeshControler::ShowSourceMesh() {
    if (engine::MeshFilter* display = Display()) display->sharedMesh = m_originalMesh;
    if (m_mesh && m_meshCollider && m_meshCollider->sharedMesh == m_mesh)
        m_meshCollider->sharedMesh = m_originalMesh;
    m_mesh.reset();
    m_vertices = std::vector<glm::vec3>(); // its memory goes (`= {}` would keep it)
    m_movedVertices = std::vector<std::int32_t>();
}

} // namespace Tandor
