// The small scene components: the effects singleton and its coin bursts, mesh animation through
// control points, facing a target, the endless shake and the gliding coin label.
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/ControlPoint.h"
#include "game/gameplay/FXManager.h"
#include "game/gameplay/Gold.h"
#include "game/gameplay/LookAt.h"
#include "game/gameplay/LootAtTransform.h"
#include "game/gameplay/MeshAnimationTool.h"
#include "game/gameplay/ShakeTransform.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using testing_support::HeadlessWorld;
using Burst = engine::ParticleSystem::Burst;

namespace {

// The manager that registers first keeps the singleton. A later one takes its whole object with
// it, which is why the reference watched here is to the object and not to the component.
TEST(FXManagerTest, ASecondManagerDestroysItsObject) {
    HeadlessWorld w;
    auto& first = w.Create("fx").AddComponent<Tandor::FXManager>();
    auto& secondObject = w.Create("fx copy");
    secondObject.AddComponent<Tandor::FXManager>();
    // The plain reference secondObject may dangle once the step has run, so the outcome is read
    // through a Ref, which turns false when its object is destroyed.
    engine::Ref<engine::Object> second(secondObject);
    w.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Tandor::FXManager::Instance(), &first);
}

TEST(FXManagerTest, PlayMoneyReplacesTheBurstsAndPlays) {
    struct Case {
        bool isRewarded;
        std::vector<Burst> bursts;
    };
    const Case cases[] = {
        {false, {{.time = 0, .count = 10, .cycles = 8, .interval = 0.05f}}},
        {true,
         {{.time = 0, .count = 20, .cycles = 8, .interval = 0.05f},
          {.time = 0.25f, .count = 20, .cycles = 8, .interval = 0.05f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isRewarded ? "rewarded" : "plain");
        HeadlessWorld w;
        auto& fx = w.Create("fx").AddComponent<Tandor::FXManager>();
        auto& coins = w.Create("coins").AddComponent<engine::ParticleSystem>();
        // A burst that neither case expects. If PlayMoney appended instead of replacing, the plain
        // case would end with 2 bursts against 1 and the rewarded case with 3 against 2.
        coins.definition.bursts = {{.time = 1, .count = 99}};
        fx.m_moneyPS = coins;

        fx.PlayMoney(c.isRewarded);
        EXPECT_TRUE(coins.IsPlaying());
        const auto& bursts = coins.definition.bursts;
        // The sizes must match before the loop, because it indexes the expected list with the
        // actual list's length; a mismatch ends the test here.
        ASSERT_EQ(bursts.size(), c.bursts.size());
        for (std::size_t i = 0; i < bursts.size(); ++i) {
            EXPECT_FLOAT_EQ(bursts[i].time, c.bursts[i].time);
            EXPECT_EQ(bursts[i].count, c.bursts[i].count);
            EXPECT_EQ(bursts[i].cycles, c.bursts[i].cycles);
            EXPECT_FLOAT_EQ(bursts[i].interval, c.bursts[i].interval);
        }
    }
}

// A strip of two quads: vertices 1/4 and 2/5 sit together along the shared edge (5 is 0.005 away
// from 2); vertex 6 is 0.02 from vertex 3, too far to join it.
std::shared_ptr<engine::Mesh> Strip() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0},      {1, 0, 0},     {1, 1, 0}, {0, 1, 0}, {1, 0, 0},
                      {1.005f, 1, 0}, {0, 1.02f, 0}, {2, 0, 0}, {2, 1, 0}};
    // The first four triangles make the two quads, each with its own copy of the shared edge. The
    // fifth, 0-2-6, ties vertex 6 to vertex 2, so moving vertex 2 also changes the normal of a
    // vertex that belongs to another control point.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 7, 8, 4, 8, 5, 0, 2, 6});
    return mesh;
}

class MeshAnimationToolTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so source already holds the strip. It
    // goes into the filter before the tool is added, and one frame runs so that each test starts
    // with control points and a live mesh in place.
    MeshAnimationToolTest() {
        auto& object = w.Create("flag");
        object.AddComponent<engine::MeshFilter>().sharedMesh = source;
        tool = &object.AddComponent<Tandor::Tools::MeshAnimationTool>();
        w.Step();
    }

    // Looks a control point up by mesh vertex, not by its place in the list: vertices 2 and 5 give
    // the same object. An unknown vertex throws, since there is no object to return a reference
    // to.
    engine::Object& PointAt(std::size_t vertex) const {
        for (const auto& point : tool->controlPoints)
            for (const int index : point.vertexIndices)
                if (static_cast<std::size_t>(index) == vertex) return *point.refPosition;
        throw std::out_of_range("no control point holds vertex " + std::to_string(vertex));
    }

    HeadlessWorld w;
    std::shared_ptr<engine::Mesh> source = Strip();
    Tandor::Tools::MeshAnimationTool* tool = nullptr;
};

TEST_F(MeshAnimationToolTest, OneControlPointPerDistinctPositionShownOnALiveCopy) {
    const engine::Object& flag = tool->GetObject();
    // Nine vertices give seven points, because the pairs 1/4 and 2/5 merge while vertices 3 and 6
    // stay apart.
    ASSERT_EQ(tool->controlPoints.size(), 7u);
    EXPECT_EQ(tool->controlPoints[1].vertexIndices, (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(tool->controlPoints[2].vertexIndices, (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(tool->controlPoints[3].vertexIndices, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(flag.ChildCount(), 7u);
    const engine::Object& sixth = PointAt(6);
    // The name carries the number of the mesh vertex, and the point sits at that vertex's position
    // in the flag's local space.
    EXPECT_EQ(sixth.Name(), "ControlPoint6");
    EXPECT_EQ(sixth.Parent(), &flag);
    EXPECT_EQ(sixth.GetTransform().localPosition, source->vertices[6]);
    ASSERT_NE(sixth.GetComponent<ControlPoint>(), nullptr);
    EXPECT_FLOAT_EQ(sixth.GetComponent<ControlPoint>()->gizmoSize, 0.001f);
    EXPECT_EQ(flag.GetComponent<engine::MeshFilter>()->sharedMesh, tool->LiveMesh());
    EXPECT_NE(tool->LiveMesh(), source);
}

TEST_F(MeshAnimationToolTest, VerticesFollowTheirControlPointInTheSameFrame) {
    // At 60 frames a second the half-second tween ends around frame 30 of the 40, so the last
    // frames also check that the mesh rests on the goal.
    engine::Object& corner = PointAt(2);
    const glm::vec3 goal{1.5f, 2, -1};
    // A tween moves the point after the components' per-frame step; the mesh still follows at once.
    engine::Tweens::To<glm::vec3>(
        *w.world, [&corner] { return corner.GetTransform().localPosition; },
        [&corner](glm::vec3 p) { corner.GetTransform().localPosition = p; }, goal, 0.5f, &corner)
        .SetEase(engine::Ease::Linear);
    // The reference is taken once and read through the whole loop, so moving a point has to
    // rewrite this same mesh rather than swap in another.
    const engine::Mesh& live = *tool->LiveMesh();
    for (int frame = 0; frame < 40; ++frame) {
        w.Step();
        const glm::vec3 at = corner.GetTransform().localPosition;
        ASSERT_EQ(live.vertices[2], at) << "frame " << frame;
        // Vertex 5 started 0.005 away from vertex 2, yet it is expected exactly at the point:
        // grouped vertices take the point's position and do not keep their own offset.
        ASSERT_EQ(live.vertices[5], at) << "frame " << frame;
    }
    EXPECT_EQ(live.vertices[2], goal);
    EXPECT_EQ(live.vertices[6], source->vertices[6]) << "0.02 away: another point";
    EXPECT_EQ(live.vertices[3], source->vertices[3]);
    EXPECT_EQ(source->vertices[2], glm::vec3(1, 1, 0)) << "the source is never touched";
    EXPECT_EQ(live.normals.size(), live.vertices.size());
    // The untouched vertices reach (2, 1.02, 0) and the moved pair (1.5, 2, -1), so the maximum is
    // (2, 2, 0). Bounds left from before the move would still say 1.02 in y.
    EXPECT_EQ(live.GetBounds().max, glm::max(goal, glm::vec3(2, 1.02f, 0)));
}

// A still frame leaves the live mesh (and the renderer's upload) alone; a moved point gets the very
// normals a whole recomputation gives, here and on its neighbours.
TEST_F(MeshAnimationToolTest, OnlyAMovedControlPointRewritesTheLiveMesh) {
    const engine::Mesh& live = *tool->LiveMesh();
    ASSERT_EQ(live.normals.size(), live.vertices.size()) << "a fresh live mesh is shown whole";
    // Version() stands in for the upload check: if it keeps its value over still frames, the mesh
    // was not rewritten.
    const unsigned still = live.Version();
    w.Step(3);
    EXPECT_EQ(live.Version(), still);

    for (const glm::vec3 corner : {glm::vec3(1.5f, 2, -1), glm::vec3(0.5f, 0.25f, 3)}) {
        PointAt(2).GetTransform().localPosition = corner;
        w.Step();
        EXPECT_NE(live.Version(), still);
        // The full recomputation runs on a copy, leaving the live mesh as the tool wrote it. The
        // comparison has no tolerance, so a partial update must arrive at the very same floats.
        engine::Mesh whole = live;
        whole.RecalculateNormals();
        EXPECT_EQ(live.normals, whole.normals);
        EXPECT_EQ(live.vertices[5], corner);
    }
}

TEST_F(MeshAnimationToolTest, ANewSourceRebuildsAndDestructionShowsTheSourceAgain) {
    engine::Object& flag = tool->GetObject();
    auto quad = std::make_shared<engine::Mesh>();
    quad->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    quad->SetTriangles({0, 1, 2});
    // The new source is picked up by the next step. The child count then falls from 7 to 3, so the
    // old point objects must be destroyed as well as dropped from the list.
    tool->SetOriginalMesh(quad);
    w.Step();
    EXPECT_EQ(tool->controlPoints.size(), 3u);
    EXPECT_EQ(flag.ChildCount(), 3u) << "the old control points are gone";
    EXPECT_EQ(tool->LiveMesh()->vertices, quad->vertices);

    // This destroys the component and not its object, so flag stays valid. The filter must return
    // to quad, the latest source, and not to the strip it was set up with.
    w.world->Destroy(*tool);
    w.Step();
    EXPECT_EQ(flag.ChildCount(), 0u);
    EXPECT_EQ(flag.GetComponent<engine::MeshFilter>()->sharedMesh, quad);
}

TEST_F(MeshAnimationToolTest, ACopyAnimatesItsOwnMeshThroughItsOwnPoints) {
    engine::Object& copy = w.world->Instantiate(tool->GetObject());
    auto* copied = copy.GetComponent<Tandor::Tools::MeshAnimationTool>();
    ASSERT_NE(copied, nullptr);
    // No frame has run since Instantiate, so the copy must own its mesh and show it by the time
    // that call returns.
    EXPECT_NE(copied->LiveMesh(), tool->LiveMesh());
    EXPECT_EQ(copy.GetComponent<engine::MeshFilter>()->sharedMesh, copied->LiveMesh());
    // The point reference has to lead to the copy's own child. If it still named the original's
    // child, the move below would deform the original flag instead.
    engine::Object& copiedCorner = *copied->controlPoints[2].refPosition;
    EXPECT_TRUE(copiedCorner.IsChildOf(copy));
    copiedCorner.GetTransform().localPosition = {3, 3, 3};
    w.Step();
    EXPECT_EQ(copied->LiveMesh()->vertices[2], glm::vec3(3, 3, 3));
    EXPECT_EQ(tool->LiveMesh()->vertices[2], glm::vec3(1, 1, 0));
}

// +Z of `object` points at `point`.
void ExpectFacing(const engine::Object& object, const glm::vec3& point) {
    const engine::Transform& t = object.GetTransform();
    // The point must differ from the object's position, because a zero vector cannot be
    // normalised. Both directions have unit length, so their distance is zero just when they
    // agree.
    const glm::vec3 toward = glm::normalize(point - t.Position());
    EXPECT_NEAR(glm::distance(t.Forward(), toward), 0.f, 1e-5f);
    EXPECT_NEAR(glm::dot(t.Right(), glm::vec3(0, 1, 0)), 0.f, 1e-5f) << "kept level";
}

TEST(LookAtTest, FacesTheMainCameraEveryFrame) {
    HeadlessWorld w;
    auto& camera = w.Create("camera");
    // The sign is handed no reference to this camera; it has to find the main camera by itself.
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.GetTransform().localPosition = {0, 3, 10};
    auto& sign = w.Create("sign");
    sign.GetTransform().localPosition = {1, 0, 0};
    sign.AddComponent<LookAt>();
    w.Step();
    ExpectFacing(sign, {0, 3, 10});
    // The second place lies on the other side of the sign, along (-11, 0, -2) from it, so a
    // rotation kept from the first frame would fail clearly.
    camera.GetTransform().localPosition = {-10, 0, -2};
    w.Step();
    ExpectFacing(sign, {-10, 0, -2});
}

TEST(LootAtTransformTest, FacesItsTargetOnlyWhenSet) {
    HeadlessWorld w;
    auto& eye = w.Create("eye");
    // A tilted rest pose, unlike the identity, reveals a component that resets the rotation while
    // it has no target.
    const glm::quat rest = glm::angleAxis(0.3f, glm::vec3(1, 0, 0));
    eye.GetTransform().localRotation = rest;
    auto& look = eye.AddComponent<LootAtTransform>();
    w.Step();
    EXPECT_EQ(eye.GetTransform().localRotation, rest);
    auto& target = w.Create("target");
    target.GetTransform().localPosition = {4, -2, 1};
    look.m_target = target;
    w.Step();
    ExpectFacing(eye, {4, -2, 1});
}

TEST(ShakeTransformTest, ShakesWithinItsStrengthAndComesBackEveryTenSeconds) {
    HeadlessWorld w;
    // The shake draws on the shared generator, so a fixed seed keeps the run repeatable.
    engine::Random::Shared().Seed(7);
    auto& banner = w.Create("banner");
    const glm::vec3 start{1, 2, 3};
    banner.GetTransform().localPosition = start;
    banner.AddComponent<ShakeTransform>();
    engine::World& world = *w.world;
    const double step = 0.25; // cycle ends fall on frames exactly
    glm::vec3 widest{0.f};
    std::vector<glm::vec3> middles;
    for (int frame = 1; frame <= 120; ++frame) { // 30 s
        // The frame is run directly with its own delta and time, because 0.25 is exact in binary:
        // 40 frames make precisely 10 s with no rounding built up.
        world.RunFrame(static_cast<float>(step), frame * step);
        const glm::vec3 offset = banner.GetTransform().localPosition - start;
        // The maximum is kept for each axis on its own, so x and y may come from different frames.
        widest = glm::max(widest, glm::abs(offset));
        if (frame % 40 == 0) {
            EXPECT_EQ(offset, glm::vec3(0.f)) << "back at the start at " << frame * step << " s";
        }
        // Frames 20, 60 and 100 fall at 5, 15 and 25 s, the midpoint of each of the three cycles.
        if (frame % 40 == 20) middles.push_back(offset);
    }
    EXPECT_LE(widest.x, 12.5f);
    EXPECT_LE(widest.y, 5.f);
    EXPECT_EQ(widest.z, 0.f);
    EXPECT_GT(widest.x + widest.y, 1.f) << "it does shake";
    ASSERT_EQ(middles.size(), 3u);
    EXPECT_EQ(middles[0], middles[1]) << "every cycle repeats the shake";
}

TEST(GoldTest, GlidesToItsTargetAndIsDestroyedThere) {
    HeadlessWorld w;
    auto& label = w.Create("gold");
    label.GetTransform().localPosition = {3, 4, 7};
    auto& gold = label.AddComponent<Gold>();
    gold.SetCoinsTextPosition({-1, 2});
    label.SetActive(false);
    // The label was switched off just above, so setting the text must switch it on. The (9, 9, 9)
    // passed here must not become its place: that is about 12.2 from the target, against the 4.47
    // it starts with.
    gold.SetText(250, {9, 9, 9});
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_EQ(gold.Coins(), 250);

    engine::Ref<engine::Object> alive(label);
    float distance = glm::distance(glm::vec2(3, 4), glm::vec2(-1, 2));
    int frames = 0;
    // The 600 frame cap ends the loop if the label never goes away; the check after it then
    // reports the failure.
    while (alive && frames < 600) {
        w.Step();
        ++frames;
        // The step may have destroyed the label, so this has to come before alive is dereferenced.
        if (!alive) break;
        const glm::vec3 at = alive->GetTransform().localPosition;
        // The label started at z = 7, so the glide must also bring it onto the z = 0 plane from
        // its first frame.
        EXPECT_EQ(at.z, 0.f);
        const float now = glm::distance(glm::vec2(at), glm::vec2(-1, 2));
        EXPECT_LE(now, distance + 1e-6f) << "never moves away, never overshoots";
        distance = now;
    }
    EXPECT_FALSE(alive);
    EXPECT_LE(frames, 90) << "the glide takes about a second";
}

} // namespace
