// Tooth deformation: reach of the tools, filling with its delay, cutting, and the meshes it writes.
#include "game/gameplay/TeethMeshControler.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "support/engine/HeadlessWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using Tandor::TeethMeshControler;
using EditMode = TeethMeshControler::EditMode;
using Point = TeethMeshControler::Point;
using Indices = std::vector<std::int32_t>;
// Copies the indices into a plain vector so that they can be compared with literal lists.
Indices IndicesOf(const Point& point) { return {point.vertexIndices.begin(), point.vertexIndices.end()}; }

// Each uv holds its vertex number in x, so a uv returned by the tooth tells which vertex it came
// from. The sizes are read from mesh->vertices because the parameter has been moved from by then.
std::shared_ptr<engine::Mesh> MakeMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles = {}) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = std::move(vertices);
    mesh->uv.resize(mesh->vertices.size());
    for (std::size_t i = 0; i < mesh->uv.size(); ++i)
        mesh->uv[i] = {static_cast<float>(i), 0.5f};
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Two triangles of a quad split along their shared edge: vertices 3 and 5 repeat 1 and 2.
std::shared_ptr<engine::Mesh> MakeSplitQuad() {
    // Six vertices stand at four distinct positions, so a tooth built from this mesh has four
    // points, two of which list two vertices each.
    return MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 3, 4, 5});
}

// Matches on the original position, the point's target, so it still finds a point after EditPoints
// or a tool has moved it. The comparison is exact, which suits the whole-number coordinates used
// here.
auto At(glm::vec3 position) {
    return [position](const Point& point) { return point.originalPosition == position; };
}
auto Every() {
    return [](const Point&) { return true; };
}
// The offset counts from the target and not from the current position, so applying it twice does
// not add up.
auto Offset(glm::vec3 offset) {
    return [offset](const Point& point) { return point.originalPosition + offset; };
}

class TeethMeshControlerTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld w;
    // Initialised from w, so it must stay declared after it. It starts at the origin with its axis
    // along z.
    engine::Transform& tool = w.Create("tool").GetTransform();

    void SetUp() override { w.Step(); } // gives the frames a deltaTime before the first Modify

    // Authors a tooth template as the content does, then instantiates it into the scene.
    TeethMeshControler& MakeTooth(const std::shared_ptr<engine::Mesh>& source,
                                  const std::function<void(TeethMeshControler&)>& author) {
        // The order matters: the mesh is in the filter before Init builds the points, and the
        // points exist before author selects among them. What comes back is the component of the
        // scene copy; the template itself is not returned.
        engine::Object& prefab = w.world->CreatePrefab("tooth");
        prefab.AddComponent<engine::MeshFilter>().sharedMesh = source;
        prefab.AddComponent<engine::MeshCollider>();
        auto& authored = prefab.AddComponent<TeethMeshControler>();
        authored.Init();
        author(authored);
        return *w.world->Instantiate(prefab).GetComponent<TeethMeshControler>();
    }

    // One vertex at `target`, authored as a point of `mode` whose start is `start`.
    TeethMeshControler& MakeSinglePoint(glm::vec3 target, glm::vec3 start, EditMode mode) {
        // The lone vertex gives one point whose original position is target. Editing moves its
        // current position to start, so the way from start to target is the work left for the
        // tool.
        auto& tooth = MakeTooth(MakeMesh({target}), [&](TeethMeshControler& c) {
            c.SelectPoints(Every(), mode);
            c.EditPoints(mode, [&](const Point&) { return start; });
        });
        // Modify works on the points of the current mode, so the copy is switched to the mode the
        // point was authored for.
        tooth.editMode = mode;
        return tooth;
    }

    // Each frame: Modify with the tool, then the frame runs. Returns the counts.
    std::vector<int> Press(TeethMeshControler& tooth, float radius, int frames) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            // Modify runs before the frame does, so it uses the previous frame's deltaTime. The
            // first call relies on the step made in SetUp.
            counts.push_back(tooth.Modify(tool, radius));
            w.Step();
        }
        return counts;
    }
};

// One placement of tooth and tool; point is where the deform point starts, in the tooth's own
// space, and inReach tells whether a radius of 0.25 should touch it.
struct ReachCase {
    const char* name;
    glm::vec3 toothPosition;
    glm::vec3 toolPosition;
    glm::quat toolRotation;
    glm::vec3 toolScale;
    glm::vec3 point; // mesh-local
    bool inReach;
};

TEST_F(TeethMeshControlerTest, ReachIsAnOpenCylinderAroundTheToolAxisInToolUnits) {
    const glm::quat none{1, 0, 0, 0};
    // A quarter turn about y carries the tool's z axis onto x. The point (10, 0.1, 0) is then 0.1
    // from the axis and in reach, while (0, 0, 0.3) is 0.3 from it and out.
    const glm::quat axisAlongX = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    // The first row lies exactly 0.25 from the axis and is refused, which makes the boundary open.
    // Rows with z = 100 and -100 show that distance along the axis does not count. With scale 2
    // the radius of 0.25 covers 0.5 in the world, so 0.4 is in and 0.6 is out.
    const ReachCase cases[] = {
        {"on the reach circle", {0, 0, 0}, {0.5f, 0, 0}, none, {1, 1, 1}, {0.75f, 0, 0}, false},
        {"just inside the circle", {0, 0, 0}, {0.5f, 0, 0}, none, {1, 1, 1}, {0.5f, 0.2499f, 0}, true},
        {"far in front along the axis", {0, 0, 0}, {0.5f, 0, 0}, none, {1, 1, 1}, {0.5f, 0.1f, 100}, true},
        {"far behind along the axis", {0, 0, 0}, {0.5f, 0, 0}, none, {1, 1, 1}, {0.6f, 0, -100}, true},
        {"rotated tool: along its axis", {0, 0, 0}, {0, 0, 0}, axisAlongX, {1, 1, 1}, {10, 0.1f, 0}, true},
        {"rotated tool: off its axis", {0, 0, 0}, {0, 0, 0}, axisAlongX, {1, 1, 1}, {0, 0, 0.3f}, false},
        {"scaled tool: reach grows", {0, 0, 0}, {0, 0, 0}, none, {2, 2, 2}, {0.4f, 0, 0}, true},
        {"scaled tool: still bounded", {0, 0, 0}, {0, 0, 0}, none, {2, 2, 2}, {0.6f, 0, 0}, false},
        {"tooth moved away", {1, 0, 0}, {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0}, false},
        {"tooth moved under the tool", {1, 0, 0}, {1, 0, -3}, none, {1, 1, 1}, {0, 0, 0}, true},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Deform point at `point` with work left along z, so reach shows as movement.
        auto& tooth = MakeSinglePoint(c.point - glm::vec3(0, 0, 0.5f), c.point, EditMode::Deform);
        // The tooth moves after its points are authored, so reach has to take the tooth's
        // transform into account: a point at its local origin is at world x = 1 in the last two
        // rows.
        tooth.GetTransform().localPosition = c.toothPosition;
        tool.localPosition = c.toolPosition;
        tool.localRotation = c.toolRotation;
        tool.localScale = c.toolScale;
        EXPECT_EQ(tooth.Modify(tool, 0.25f), c.inReach ? 1 : 0);
        // The return value and the actual movement are checked separately, since a point could be
        // counted without being moved.
        EXPECT_EQ(tooth.deformSelectedPoints()[0].position != c.point, c.inReach);
    }
}

TEST_F(TeethMeshControlerTest, BurMovesAPointAtItsRateThenSnapsItOntoTheTarget) {
    const float radius = 0.01f;
    const glm::vec3 target{0.004f, 0, 0};
    const glm::vec3 start{0.004f, 0, 0.2f};
    // Target and start differ in z alone, parallel to the tool axis, so the point stays 0.004 from
    // the axis all the way and its rate is constant.
    auto& tooth = MakeSinglePoint(target, start, EditMode::Deform);
    EXPECT_FLOAT_EQ(tooth.GetCuttingProgression()[0], 0.f);

    // (1 + 3 * (radius - d)) of D per second, d = 0.004 from the axis.
    const float rate = 1.f + 3.f * (radius - 0.004f);
    // The rate is 1 + 3 * 0.006 = 1.018 of the whole way per second, so 30 frames at 60 a second
    // bring the progression to about 0.509.
    EXPECT_EQ(Press(tooth, radius, 30), std::vector<int>(30, 1));
    EXPECT_NEAR(tooth.GetCuttingProgression()[0], 30.f / 60.f * rate, 1e-4f);
    EXPECT_EQ(tooth.CurrentMesh()->vertices[0], tooth.deformSelectedPoints()[0].position);

    int movingFrames = 30;
    while (tooth.GetCuttingProgression()[0] < 1.f) {
        ASSERT_EQ(tooth.Modify(tool, radius), 1);
        w.Step();
        // The cap keeps a point that stops advancing from looping for ever.
        ASSERT_LT(++movingFrames, 120);
    }
    // 60 / 1.018 is about 58.9, so frame 59 is the first to reach the target and passes it
    // slightly, at about 1.001.
    EXPECT_EQ(movingFrames, 59);
    EXPECT_GT(tooth.GetCuttingProgression()[0], 1.f) << "the last step overshoots";
    // The landing call returns 0 although it still changes the position: a point already past its
    // target is put onto it but is no longer counted as worked on.
    EXPECT_EQ(tooth.Modify(tool, radius), 0) << "and the next one lands on the target";
    const Point& point = tooth.deformSelectedPoints()[0];
    EXPECT_EQ(point.position, point.originalPosition) << "the step after passing lands exactly";
    EXPECT_EQ(tooth.GetCuttingProgression()[0], 1.f);
}

// Contact in frames 0 to 29 has to show up as movement around frames 60 to 89, long after the tool
// has left. The count returned by Modify reports the contact and not the movement.
TEST_F(TeethMeshControlerTest, FillingFollowsTheToolOneSecondLate) {
    auto& tooth = MakeSinglePoint({0, 0, 0}, {0, 0, 0.2f}, EditMode::Cavity);
    const glm::vec3 start = tooth.cavitySelectedPoints()[0].position;

    // Half a second of contact: each frame counts the point, nothing moves yet.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(tooth.Modify(tool, 0.02f), 1);
        EXPECT_EQ(tooth.cavitySelectedPoints()[0].position, start);
        w.Step();
    }
    // The tool is now far outside its reach, so whatever moves from here on comes from steps
    // queued during the contact.
    tool.localPosition = {5, 0, 0};
    std::vector<int> movingFrames;
    glm::vec3 last = start;
    for (int frame = 30; frame < 150; ++frame) {
        EXPECT_EQ(tooth.Modify(tool, 0.02f), 0);
        w.Step();
        const glm::vec3 now = tooth.cavitySelectedPoints()[0].position;
        // Records the frames whose step changed the position, so the list gives both the delay, by
        // its first entry, and the number of steps, by its length.
        if (now != last) movingFrames.push_back(frame);
        last = now;
    }
    ASSERT_FALSE(movingFrames.empty());
    // One second is 60 frames. A frame of slack on either side allows for rounding in the summed
    // frame times.
    EXPECT_GE(movingFrames.front(), 59);
    EXPECT_LE(movingFrames.front(), 61);
    EXPECT_NEAR(static_cast<double>(movingFrames.size()), 30, 1);
    // Thirty steps of 1/60 s at the default speed fill half the way. The bur's bonus for being
    // close to the axis would give about 0.53 here, which is outside the tolerance.
    EXPECT_NEAR(tooth.GetRepairingProgression()[0], 0.5f, 0.02f);
    EXPECT_EQ(tooth.CurrentMesh()->vertices[0], last);
}

TEST_F(TeethMeshControlerTest, FillingSpeedScalesTheDelayedSteps) {
    auto& tooth = MakeSinglePoint({0, 0, 0}, {0, 0, 0.2f}, EditMode::Cavity);
    tooth.SetCavityFillingSpeed(2);
    // Fifteen frames are 0.25 s of contact, and at speed 2 they are worth half the way. The 90
    // frames that follow, 1.5 s, are enough for the one second delay and for all the queued steps.
    Press(tooth, 0.02f, 15);
    w.Step(90);
    EXPECT_NEAR(tooth.GetRepairingProgression()[0], 0.5f, 0.04f);

    // Zero is not stored as it is but raised to the smallest allowed speed.
    tooth.SetCavityFillingSpeed(0);
    EXPECT_EQ(tooth.CavityFillingSpeed(), TeethMeshControler::kMinCavityFillingSpeed);
}

TEST_F(TeethMeshControlerTest, ProgressionCountsShortOffsetsAsDone) {
    // The offset is the distance between start and target. Under 0.001 the point counts as
    // finished from the outset; above it a fresh point starts at 0 however long the way is, as the
    // 0.002 and 0.5 rows show.
    struct Case {
        const char* name;
        glm::vec3 offset;
        float progression;
    } const cases[] = {{"no offset", {0, 0, 0}, 1.f},
                       {"shorter than 0.001", {0, 0.0009f, 0}, 1.f},
                       {"longer than 0.001", {0, 0.002f, 0}, 0.f},
                       {"long", {0.3f, 0, 0.4f}, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& tooth = MakeSinglePoint({1, 1, 1}, glm::vec3(1, 1, 1) + c.offset, EditMode::Deform);
        EXPECT_EQ(tooth.GetCuttingProgression(), std::vector<float>{c.progression});
        // The reset puts the point on its target, so the progression is 1 even in the rows that
        // began at 0, and the live mesh has to follow.
        tooth.ResetToOriginalPosition();
        EXPECT_EQ(tooth.GetCuttingProgression(), std::vector<float>{1.f});
        EXPECT_EQ(tooth.CurrentMesh()->vertices[0], glm::vec3(1, 1, 1));
    }
}

TEST_F(TeethMeshControlerTest, GroupsOnlyVerticesCloserThanTheTolerance) {
    // Vertices 0 and 2 are 0.00005 apart and join, as do the identical 1 and 5. Vertices 3 and 4
    // are 0.0001 apart, the tolerance itself, and stay separate.
    auto source = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0.00005f, 0, 0}, {0, 1, 0}, {0.0001f, 1, 0}, {1, 0, 0}});
    auto& prefab = w.world->CreatePrefab("tooth");
    prefab.AddComponent<engine::MeshFilter>().sharedMesh = source;
    auto& tooth = prefab.AddComponent<TeethMeshControler>();
    tooth.Init();

    std::vector<Indices> groups;
    for (const Point& point : tooth.unselectPoints()) {
        groups.push_back(IndicesOf(point));
        // A point stands at the position of its first vertex and not at the mean of its group.
        EXPECT_EQ(point.position, source->vertices[static_cast<std::size_t>(point.vertexIndices[0])]);
        EXPECT_EQ(point.originalPosition, point.position);
        EXPECT_EQ(point.direction, glm::vec3(0));
    }
    // The order is part of the check: the points follow their lowest vertex, and the indices rise
    // within each of them.
    EXPECT_EQ(groups, (std::vector<Indices>{{0, 2}, {1, 5}, {3}, {4}}));
    EXPECT_TRUE(tooth.cavitySelectedPoints().empty());
    EXPECT_TRUE(tooth.deformSelectedPoints().empty());
}

TEST_F(TeethMeshControlerTest, LaterPointWinsAVertexListedTwice) {
    // A chain 0.00006 apart: the middle vertex is close to both ends, so both points list it.
    const glm::vec3 a{0, 0, 0}, c{0.00012f, 0, 0};
    // The live mesh and the base mesh are written in the same order, cavity points first and
    // deform points after them, so the point written last decides the shared vertex in both.
    struct Case {
        const char* name;
        EditMode listOfA, listOfC;
        glm::vec3 shared, target; // the middle vertex, live and in the base mesh
    } const cases[] = {
        {"both cavity: C later in the list", EditMode::Cavity, EditMode::Cavity, c + glm::vec3(0, 1, 0), c},
        {"deform after cavity: A", EditMode::Deform, EditMode::Cavity, a + glm::vec3(0, 2, 0), a},
        {"deform after cavity: C", EditMode::Cavity, EditMode::Deform, c + glm::vec3(0, 2, 0), c},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto& tooth = MakeTooth(MakeMesh({a, {0.00006f, 0, 0}, c}), [&](TeethMeshControler& t) {
            ASSERT_EQ(t.unselectPoints().size(), 2u);
            EXPECT_EQ(IndicesOf(t.unselectPoints()[0]), (Indices{0, 1}));
            // Vertex 2 is 0.00012 from vertex 0, so it starts a point of its own, and that point
            // lists vertex 1 again although the first one already has it.
            EXPECT_EQ(IndicesOf(t.unselectPoints()[1]), (Indices{1, 2}));
            t.SelectPoints(At(a), k.listOfA);
            t.SelectPoints(At(c), k.listOfC);
            // Different heights, 1 for cavity and 2 for deform, show which list wrote the middle
            // vertex. It takes the point's exact place, so its own 0.00006 in x is lost.
            t.EditPoints(EditMode::Cavity, Offset({0, 1, 0}));
            t.EditPoints(EditMode::Deform, Offset({0, 2, 0}));
        });
        EXPECT_EQ(tooth.CurrentMesh()->vertices[1], k.shared);
        EXPECT_EQ(tooth.BaseMesh()->vertices[1], k.target);
    }
}

TEST_F(TeethMeshControlerTest, CreationShowsTheStartShapeLiveAndTheTargetShapeInTheBaseMesh) {
    const auto source = MakeSplitQuad();
    auto& tooth = MakeTooth(source, [](TeethMeshControler& t) {
        // Each call returns the number of points moved out of the unselected list. Position (1, 0,
        // 0) counts once although vertices 1 and 3 both stand there.
        EXPECT_EQ(t.SelectPoints(At({1, 0, 0}), EditMode::Cavity), 1);
        EXPECT_EQ(t.SelectPoints(At({1, 1, 0}), EditMode::Deform), 1);
        t.EditPoints(EditMode::Cavity, Offset({0, 0, -0.1f}));
        t.EditPoints(EditMode::Deform, Offset({0, 0, 0.3f}));
    });
    const auto& live = *tooth.CurrentMesh();
    const auto& base = *tooth.BaseMesh();
    const std::vector<glm::vec3> start{{0, 0, 0},     {1, 0, -0.1f}, {0, 1, 0},
                                       {1, 0, -0.1f}, {1, 1, 0.3f},  {0, 1, 0}};
    EXPECT_EQ(live.vertices, start) << "both copies of the seam vertex move";
    EXPECT_EQ(base.vertices, source->vertices);
    // The base normals belong to the flat target shape and the live ones to the bent start shape,
    // so the two sets must differ.
    EXPECT_NE(live.normals, base.normals);
    EXPECT_EQ(live.GetBounds().max.z, 0.3f);
    // One uv comes back for the one cavity point. It belongs to vertex 1, the first it lists; the
    // copy at vertex 3 adds none.
    EXPECT_EQ(tooth.GetCavitiesUVs(), (std::vector<glm::vec2>{{1, 0.5f}}));

    auto& display = *tooth.GetObject().GetComponent<engine::MeshFilter>();
    auto& collider = *tooth.GetObject().GetComponent<engine::MeshCollider>();
    EXPECT_EQ(display.sharedMesh, tooth.CurrentMesh());
    EXPECT_EQ(collider.sharedMesh, tooth.CurrentMesh());
    EXPECT_EQ(collider.WorldBounds().max.z, 0.3f);

    // The reset writes into the same live mesh, which is why the references live and collider can
    // be read again below.
    tooth.ResetToOriginalPosition();
    EXPECT_EQ(live.vertices, source->vertices);
    EXPECT_EQ(collider.WorldBounds().max.z, 0.f) << "the collider sees the mesh change";
    EXPECT_EQ(tooth.GetRepairingProgression(), std::vector<float>{1.f});
    EXPECT_EQ(tooth.GetCuttingProgression(), std::vector<float>{1.f});
}

TEST_F(TeethMeshControlerTest, EachInstanceOwnsItsMeshesAndReleasesThemWhenDestroyed) {
    const auto source = MakeSplitQuad();
    auto& first = MakeTooth(source, [](TeethMeshControler& t) {
        t.SelectPoints(At({1, 1, 0}), EditMode::Deform);
        t.EditPoints(EditMode::Deform, Offset({0, 0, 1}));
    });
    // The copy is made from an instance already in the scene, not from the template, so it must
    // build its own meshes instead of taking over the ones the first is showing.
    auto& second = *w.world->Instantiate(first.GetObject()).GetComponent<TeethMeshControler>();
    ASSERT_NE(first.CurrentMesh(), nullptr);
    EXPECT_NE(first.CurrentMesh(), second.CurrentMesh());
    EXPECT_NE(first.BaseMesh(), second.BaseMesh());
    EXPECT_EQ(second.GetObject().GetComponent<engine::MeshCollider>()->sharedMesh, second.CurrentMesh());

    // Cutting one leaves the other as it was.
    first.editMode = EditMode::Deform;
    // The deform point of each tooth stands at (1, 1, 1), on the axis of a tool placed here, so
    // even a radius of 0.01 reaches it.
    tool.localPosition = {1, 1, 0};
    EXPECT_EQ(first.Modify(tool, 0.01f), 1);
    EXPECT_EQ(second.CurrentMesh()->vertices[4], glm::vec3(1, 1, 1));

    // A weak pointer does not keep the mesh alive. It expires below only if the filter and the
    // collider have both let go of the mesh along with the component.
    const std::weak_ptr<engine::Mesh> live = first.CurrentMesh();
    // Taken before the component goes, because first must not be used afterwards. The object
    // itself survives and must show the source mesh again.
    engine::Object& object = first.GetObject();
    w.world->DestroyImmediate(first);
    EXPECT_EQ(object.GetComponent<engine::MeshFilter>()->sharedMesh, source);
    EXPECT_EQ(object.GetComponent<engine::MeshCollider>()->sharedMesh, source);
    EXPECT_TRUE(live.expired());
}

// A healthy tooth has nothing to move: every copy shows the source mesh itself, and no work
// changes it.
TEST_F(TeethMeshControlerTest, CopiesWithNoPointToMoveShowTheSourceMeshItself) {
    const auto source = MakeSplitQuad();
    // Kept by value, because comparing source with itself later would prove nothing.
    const std::vector<glm::vec3> vertices = source->vertices;
    auto& first = MakeTooth(source, [](TeethMeshControler&) {});
    auto& second = *w.world->Instantiate(first.GetObject()).GetComponent<TeethMeshControler>();
    for (TeethMeshControler* tooth : {&first, &second}) {
        EXPECT_EQ(tooth->CurrentMesh(), source);
        // Without points to move there is no separate target shape, so callers must expect a null
        // base mesh here even though the tooth has a live one.
        EXPECT_EQ(tooth->BaseMesh(), nullptr);
        EXPECT_EQ(tooth->GetObject().GetComponent<engine::MeshFilter>()->sharedMesh, source);
        EXPECT_EQ(tooth->GetObject().GetComponent<engine::MeshCollider>()->sharedMesh, source);
    }
    tool.localPosition = {1, 1, 0};
    for (const EditMode mode : {EditMode::Cavity, EditMode::Deform}) {
        first.editMode = mode;
        // A radius of 10 covers the whole tooth, so the 0 comes from having no selected points and
        // not from being out of reach.
        EXPECT_EQ(first.Modify(tool, 10.f), 0);
    }
    first.ResetToOriginalPosition();
    w.Step(3);
    EXPECT_EQ(source->vertices, vertices) << "the shared mesh is never written";
    // An empty set of points counts as complete, 1, and not as 0 or as a division by zero.
    EXPECT_EQ(first.RepairingCompletion(), 1.f);
    EXPECT_EQ(first.CuttingCompletion(), 1.f);
}

// Copies share their template's unselected points; one authoring its own leaves the others'.
TEST_F(TeethMeshControlerTest, ACopyAuthoringItsPointsLeavesTheOthersAsTheyWere) {
    auto& first = MakeTooth(MakeSplitQuad(), [](TeethMeshControler&) {});
    auto& second = *w.world->Instantiate(first.GetObject()).GetComponent<TeethMeshControler>();
    const std::size_t points = first.unselectPoints().size();
    // Four points from six vertices, as the seam repeats two of them.
    ASSERT_EQ(points, 4u);
    EXPECT_EQ(second.SelectPoints(At({1, 1, 0}), EditMode::Deform), 1);
    EXPECT_EQ(second.unselectPoints().size(), points - 1);
    EXPECT_EQ(first.unselectPoints().size(), points);
    // The first tooth has no deform point to give back, so it reports 0. The second returns the
    // one it took and has four unselected points again.
    EXPECT_EQ(first.UnselectPoints(Every(), EditMode::Deform), 0);
    EXPECT_EQ(second.UnselectPoints(Every(), EditMode::Deform), 1);
    EXPECT_EQ(second.unselectPoints().size(), points);
    EXPECT_TRUE(first.deformSelectedPoints().empty());
}

TEST_F(TeethMeshControlerTest, ToothWithoutSourceMeshHasNoLiveMesh) {
    // A missing source mesh is a valid state: instantiating, modifying and stepping must all work
    // and leave the filter empty.
    auto& tooth = MakeTooth(nullptr, [](TeethMeshControler&) {});
    EXPECT_EQ(tooth.CurrentMesh(), nullptr);
    EXPECT_EQ(tooth.BaseMesh(), nullptr);
    EXPECT_EQ(tooth.Modify(tool, 1), 0);
    w.Step(3);
    EXPECT_EQ(tooth.GetObject().GetComponent<engine::MeshFilter>()->sharedMesh, nullptr);
}

TEST_F(TeethMeshControlerTest, UnselectingPutsPointsBackOnTheSourceMesh) {
    const auto source = MakeSplitQuad();
    auto& prefab = w.world->CreatePrefab("tooth");
    prefab.AddComponent<engine::MeshFilter>().sharedMesh = source;
    auto& tooth = prefab.AddComponent<TeethMeshControler>();
    tooth.Init();
    // Two points have x = 1. The call for every point then returns 2 and not 4, since points
    // already selected are not taken again.
    EXPECT_EQ(tooth.SelectPoints([](const Point& p) { return p.position.x == 1; }, EditMode::Cavity), 2);
    EXPECT_EQ(tooth.SelectPoints(Every(), EditMode::Cavity), 2);
    tooth.EditPoints(EditMode::Cavity, Offset({0, 0, -1}));

    EXPECT_EQ(tooth.UnselectPoints(At({1, 0, 0}), EditMode::Cavity), 1);
    // The mode names the list to search. No point was selected for deforming, so the same position
    // finds nothing there.
    EXPECT_EQ(tooth.UnselectPoints(At({1, 0, 0}), EditMode::Deform), 0);
    ASSERT_EQ(tooth.unselectPoints().size(), 1u);
    const Point& released = tooth.unselectPoints()[0];
    EXPECT_EQ(released.position, glm::vec3(1, 0, 0));
    EXPECT_EQ(released.direction, glm::vec3(0));
    // Both seam vertices, 1 and 3, return to the source position, while vertex 4, still selected,
    // keeps its offset of -1.
    EXPECT_EQ(tooth.CurrentMesh()->vertices[1], glm::vec3(1, 0, 0));
    EXPECT_EQ(tooth.CurrentMesh()->vertices[3], glm::vec3(1, 0, 0));
    EXPECT_EQ(tooth.CurrentMesh()->vertices[4], glm::vec3(1, 1, -1));
    EXPECT_EQ(tooth.cavitySelectedPoints().size(), 3u);
}

// The completions are remembered between changes of the points: after each kind of change, cavity
// and deform alike, they are the mean of the progressions again.
TEST_F(TeethMeshControlerTest, CompletionsFollowEveryChangeOfThePoints) {
    // Adds the values in list order. The comparison below is exact, so the remembered completion
    // has to come from the same sum in the same order.
    const auto mean = [](const std::vector<float>& progressions) {
        float sum = 0;
        for (const float p : progressions)
            sum += p;
        return progressions.empty() ? 1.f : sum / static_cast<float>(progressions.size());
    };
    struct Change {
        const char* name;
        std::function<void(TeethMeshControler&, engine::Transform& bur)> apply;
    };
    // The tool stands at the origin with a radius of 0.5, so of points a whole unit apart it
    // reaches just the one at the origin.
    const auto cut = [](TeethMeshControler& c, engine::Transform& bur) { c.Modify(bur, 0.5f); };
    // In an order where each change moves a completion.
    const Change changes[] = {
        {"edited",
         [](TeethMeshControler& c, engine::Transform&) {
             c.EditPoints(EditMode::Deform, Offset({0, 0, 1}));
         }},
        {"cut", cut},
        {"on target", [](TeethMeshControler& c, engine::Transform&) { c.ResetToOriginalPosition(); }},
        {"start shape", [](TeethMeshControler& c, engine::Transform&) { c.ResetPosition(); }},
        {"cut again", cut},
        {"unselected",
         [](TeethMeshControler& c, engine::Transform&) {
             c.UnselectPoints(At({1, 0, 0}), EditMode::Deform);
         }},
        {"directions", [](TeethMeshControler& c, engine::Transform&) { c.RepairDirections(); }},
        {"cut once more", cut},
        {"selected",
         [](TeethMeshControler& c, engine::Transform&) {
             c.SelectPoints(At({1, 0, 0}), EditMode::Deform);
         }},
        {"rebuilt", [](TeethMeshControler& c, engine::Transform&) { c.Init(); }},
    };
    auto& prefab = w.world->CreatePrefab("tooth");
    prefab.AddComponent<engine::MeshFilter>().sharedMesh = MakeSplitQuad();
    auto& tooth = prefab.AddComponent<TeethMeshControler>();
    tooth.Init();
    tooth.SelectPoints(At({0, 1, 0}), EditMode::Cavity);
    tooth.EditPoints(EditMode::Cavity, Offset({0, 0, -1}));
    tooth.SelectPoints(Every(), EditMode::Deform);
    tooth.editMode = EditMode::Deform;
    for (const Change& change : changes) {
        const float cutting = tooth.CuttingCompletion(); // remembered now
        const float repairing = tooth.RepairingCompletion();
        // Both completions were read just before this, so a value the change failed to refresh
        // would be returned again and differ from the mean.
        change.apply(tooth, tool);
        EXPECT_EQ(tooth.CuttingCompletion(), mean(tooth.GetCuttingProgression())) << change.name;
        EXPECT_EQ(tooth.RepairingCompletion(), mean(tooth.GetRepairingProgression())) << change.name;
        EXPECT_TRUE(tooth.CuttingCompletion() != cutting || tooth.RepairingCompletion() != repairing)
            << change.name << " changed nothing: a stale completion would pass unseen";
    }
}

// Grouping is bucketed for speed; it must list exactly what comparing every pair lists, also for
// clouds dense around the tolerance (chains, cube borders), far from the origin and non-finite.
TEST_F(TeethMeshControlerTest, GroupingMatchesComparingEveryPair) {
    // The plain definition of the grouping: each vertex not yet listed opens a group and gathers
    // every vertex within the tolerance, including those an earlier group has. That is how a
    // vertex comes to be listed twice.
    const auto bruteForce = [](const std::vector<glm::vec3>& vertices) {
        std::vector<Indices> groups;
        std::vector<bool> listed(vertices.size(), false);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (listed[i]) continue;
            // A group can stay empty. For an infinite or NaN vertex even the distance to itself is
            // NaN, which is not below the tolerance. The two vertices at 3e30 differ by zero and
            // do form a group.
            Indices group;
            for (std::size_t j = 0; j < vertices.size(); ++j)
                if (glm::distance(vertices[i], vertices[j]) < 0.0001f)
                    group.push_back(static_cast<std::int32_t>(j));
            for (const std::int32_t index : group)
                listed[static_cast<std::size_t>(index)] = true;
            groups.push_back(group);
        }
        return groups;
    };
    // The fixed seed repeats the cloud on one standard library; another may draw different values.
    // The expected groups are computed from the same vertices, so the comparison holds either way.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-0.0008f, 0.0008f);
    std::uniform_int_distribution<int> step(-6, 6);
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<glm::vec3> vertices{
        {inf, 0, 0}, {std::nanf(""), 0, 0}, {inf, 0, 0}, {3e30f, 0, 0}, {3e30f, 0, 0}};
    // Around x = -1000 neighbouring floats are about 0.00006 apart, so the positions there round
    // to steps close to the tolerance itself.
    for (const glm::vec3 centre : {glm::vec3(0), glm::vec3(-1000.f, 2.5f, 0.125f)}) {
        for (int i = 0; i < 800; ++i) // about one neighbour within the tolerance each
            vertices.push_back(centre + glm::vec3(spread(random), spread(random), spread(random)));
        for (int i = 0; i < 200; ++i) // on a lattice of half the tolerance: exact ties and chains
            vertices.push_back(centre + 0.00005f * glm::vec3(step(random), step(random), step(random)));
    }
    auto& prefab = w.world->CreatePrefab("tooth");
    // The mesh gets a copy, so vertices can still feed the pairwise comparison below.
    prefab.AddComponent<engine::MeshFilter>().sharedMesh = MakeMesh(vertices);
    auto& tooth = prefab.AddComponent<TeethMeshControler>();
    tooth.Init();

    std::vector<Indices> groups;
    for (const Point& point : tooth.unselectPoints())
        groups.push_back(IndicesOf(point));
    EXPECT_EQ(groups, bruteForce(vertices));
    // Guards against a cloud so sparse that nearly every vertex stands alone, where equal lists
    // would say little about the grouping.
    EXPECT_GT(std::count_if(groups.begin(), groups.end(), [](const Indices& g) { return g.size() > 1; }), 100)
        << "the cloud is dense enough to group";
}

} // namespace
