// Particle systems emit what their definition says, when it says, from where it says, and let their
// particles live out exactly their lifetime.
#include "engine/particles/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/graphics/Mesh.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

using engine::ParticleSystem;
using engine::SimulationSpace;
using testing_support::HeadlessWorld;

namespace {

// Exercises ParticleSystem along two paths. Timed emission needs Play() and then world steps of
// 1/60 second, so expected counts are worked out in frames; Emit() creates particles at once,
// which lets tests inspect their start values without stepping. Each test starts from a
// definition, usually the silent one from Quiet(), and changes just what it looks at. The shared
// random generator is seeded before each test, so range and distribution checks repeat exactly.
constexpr float kTolerance = 1e-4f;

// Emits nothing by itself: each test adds the emission it looks at.
ParticleSystem::Definition Quiet() {
    ParticleSystem::Definition d;
    d.rateOverTime = 0;
    d.startSpeed = 0;
    // Ten seconds is 600 frames, far longer than the tests that keep this value run, so there a
    // falling count cannot be mistaken for missing emission.
    d.startLifetime = 10;
    return d;
}

class ParticleSystemTest : public testing::Test {
protected:
    // The generator is shared by the whole process, so without this the draws would depend on
    // which tests ran before.
    void SetUp() override { engine::Random::Shared().Seed(1234); }
    ParticleSystem& Make(ParticleSystem::Definition d) {
        return w.Create("effect").AddComponent<ParticleSystem>(d);
    }

    HeadlessWorld w;
};

TEST_F(ParticleSystemTest, PlaysOnlyWhenToldAndStopsEmittingOnStop) {
    ParticleSystem::Definition d;
    // One particle per frame at 60 steps a second, so 30 frames give about 30. The tolerance of 1
    // allows for rounding in the accumulated time.
    d.rateOverTime = 60;
    auto& system = Make(d);
    w.Step(10);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    w.Step(30);
    const int emitted = system.ParticleCount();
    EXPECT_NEAR(emitted, 30, 1);

    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    w.Step(30);
    EXPECT_EQ(system.ParticleCount(), emitted); // they live out their five seconds
    // Passing true also removes the living particles, where the plain Stop() above left them
    // alone.
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);

    d.playOnAwake = true;
    // Checked without a step: the system already plays when AddComponent returns.
    EXPECT_TRUE(Make(d).IsPlaying());
}

TEST_F(ParticleSystemTest, BurstsEmitExactlyTheirCountAtTheirTimes) {
    using Burst = ParticleSystem::Burst;
    struct Case {
        Burst burst;
        bool looping;
        // Frames count from Play(), not from the previous entry, and the counts include earlier
        // bursts because nothing dies within the run.
        std::vector<std::pair<int, int>> framesAndCounts; // cumulative frames -> particles alive
    };
    // A burst fires in the first frame that reaches its time. 0.26 s lies between frame 15 (0.25
    // s) and frame 16 (0.267 s). Three cycles 0.11 s apart fall due at 0, 6.6 and 13.2 frames, so
    // they show at frames 1, 7 and 14. The looping case restarts every 30 frames; it is sampled at
    // 29 and 31 so that rounding at the boundary itself does not matter.
    const Case cases[] = {
        {Burst{0, 25}, false, {{1, 25}, {60, 25}}},
        {Burst{0.26f, 7}, false, {{15, 0}, {16, 7}, {60, 7}}},
        {Burst{0, 5, 3, 0.11f}, false, {{1, 5}, {6, 5}, {7, 10}, {13, 10}, {14, 15}, {60, 15}}},
        {Burst{0, 4}, true, {{1, 4}, {29, 4}, {31, 8}, {61, 12}}},
    };
    for (const Case& c : cases) {
        HeadlessWorld hw;
        ParticleSystem::Definition d = Quiet();
        d.duration = 0.5f;
        d.looping = c.looping;
        d.bursts = {c.burst};
        auto& system = hw.Create("burst").AddComponent<ParticleSystem>(d);
        system.Play();
        int frame = 0;
        for (const auto& [frames, count] : c.framesAndCounts) {
            // Steps only the difference, since the table's frames are cumulative.
            hw.Step(frames - frame);
            frame = frames;
            EXPECT_EQ(system.ParticleCount(), count) << "burst at " << c.burst.time << ", frame " << frames;
        }
    }
}

TEST_F(ParticleSystemTest, ParticlesDieWhenTheirLifetimeRunsOut) {
    ParticleSystem::Definition d = Quiet();
    // Emission ends after 6 frames, well before the particles die, so the test can tell the end of
    // emission from the end of playing.
    d.duration = 0.1f;
    d.looping = false;
    d.startLifetime = 0.5f;
    d.bursts = {{0, 10}};
    auto& system = Make(d);
    system.Play();
    w.Step(26); // born in the first frame, 25 frames old
    ASSERT_EQ(system.ParticleCount(), 10);
    for (const engine::Particle& p : system.Particles()) {
        // A particle does not age in the frame that bears it: 26 steps make it 25/60 = 0.417 s
        // old, with 0.083 s left.
        EXPECT_NEAR(p.remainingLifetime, 0.5f - 25.f / 60, kTolerance);
        EXPECT_EQ(p.startLifetime, 0.5f);
    }
    EXPECT_TRUE(system.IsPlaying()); // emission is over, the particles still play
    // Brings the age to 35/60 = 0.583 s, past the lifetime of 0.5 s.
    w.Step(10);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StartValuesAreDrawnFromTheirRanges) {
    ParticleSystem::Definition d = Quiet();
    d.startLifetime = {1, 2};
    d.startSpeed = {3, 4};
    d.startSize = {0.1f, 0.2f};
    d.startColor = {0.5f, 0.25f, 1, 0.75f};
    auto& system = Make(d);
    system.Emit(200);
    // Both start outside the size range of 0.1 to 0.2, on the far side, so the first particle
    // replaces them.
    float smallest = 1, largest = 0;
    for (const engine::Particle& p : system.Particles()) {
        EXPECT_GE(p.startLifetime, 1);
        EXPECT_LE(p.startLifetime, 2);
        // The length of a computed vector carries rounding error, so it gets a tolerance; the
        // drawn lifetimes are compared exactly.
        EXPECT_GE(glm::length(p.velocity), 3 - kTolerance);
        EXPECT_LE(glm::length(p.velocity), 4 + kTolerance);
        EXPECT_EQ(p.color, d.startColor);
        smallest = std::min(smallest, p.size);
        largest = std::max(largest, p.size);
    }
    EXPECT_GE(smallest, 0.1f);
    EXPECT_LE(largest, 0.2f);
    EXPECT_GT(largest - smallest, 0.05f); // drawn, not a constant
}

TEST_F(ParticleSystemTest, StopKeepsTheParticlesUntilTheyDieWhileLoopingKeepsEmitting) {
    ParticleSystem::Definition d = Quiet();
    d.duration = 0.5f;
    d.looping = true;
    d.rateOverTime = 60;
    d.startLifetime = 2;
    auto& system = Make(d);
    system.Play();
    // 1.5 seconds, still shorter than the lifetime of 120 frames, so all 90 or so particles are
    // alive.
    w.Step(90); // three cycles
    EXPECT_NEAR(system.ParticleCount(), 90, 1);
    EXPECT_TRUE(system.IsPlaying());

    system.Stop();
    const int alive = system.ParticleCount();
    w.Step(20);
    EXPECT_EQ(system.ParticleCount(), alive); // none older than two seconds yet, none new
    // Now at frame 150: particles born in about the first 30 frames are past their 120, the later
    // ones are not.
    w.Step(40);
    EXPECT_LT(system.ParticleCount(), alive);
    EXPECT_GT(system.ParticleCount(), 0);
    // Frame 215. The youngest were born around frame 90 and die around frame 210.
    w.Step(65);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationOnly) {
    ParticleSystem::Definition d = Quiet();
    d.duration = 0.5f;
    d.looping = false;
    d.rateOverTime = 60;
    auto& system = Make(d);
    system.Play();
    w.Step(60);
    // Half a second at 60 per second. The second half of the run must add nothing, yet the system
    // still plays because its particles live for ten seconds.
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, EmissionIsCappedAtMaxParticles) {
    ParticleSystem::Definition d = Quiet();
    d.maxParticles = 20;
    auto& system = Make(d);
    system.Emit(15);
    // Would make 30, but only 5 more fit under the cap.
    system.Emit(15);
    EXPECT_EQ(system.ParticleCount(), 20);
}

// A big and a small triangle at an angle, plus a degenerate and a broken one that must never emit.
std::shared_ptr<engine::Mesh> TwoTriangles() {
    auto mesh = std::make_shared<engine::Mesh>();
    // Vertices 0 to 2 form the big triangle in the plane z = 0, with area 4.5; 3 to 5 form the
    // small one in the plane y = 0, with area 0.5. Vertex 6 exists for the degenerate triangle.
    mesh->vertices = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 2}, {5, 5, 5}};
    // The third triangle repeats vertex 6 and has no area; the fourth names index 99 where only 7
    // vertices exist.
    mesh->SetTriangles({0, 1, 2, 3, 4, 5, 6, 6, 6, 0, 1, 99});
    return mesh;
}

// The index of the triangle `p` lies on, or -1.
int TriangleUnder(const engine::Mesh& mesh, const glm::vec3& p) {
    const std::vector<int> t = mesh.GetTriangles(0);
    // Looks only at the two valid triangles. The others would give a zero-length normal or read
    // past the vertices.
    for (int i = 0; i < 2; ++i) {
        const glm::vec3 a = mesh.vertices[t[3 * i]], b = mesh.vertices[t[3 * i + 1]],
                        c = mesh.vertices[t[3 * i + 2]];
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // The dot product with the unit normal is the distance from the triangle's plane.
        if (std::abs(glm::dot(p - a, n)) > kTolerance) continue;
        // Barycentric coordinates of p within the triangle's plane.
        const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
        // Solves ap = v * ab + w * ac by least squares. For p = (1, 1, 0) on the big triangle, d00
        // = d11 = 9, d01 = 0 and d20 = d21 = 3, so den = 81 and v = w = 27 / 81 = 1/3. Their sum
        // of 2/3 is at most 1, so p lies inside.
        const float d00 = glm::dot(ab, ab), d01 = glm::dot(ab, ac), d11 = glm::dot(ac, ac);
        const float d20 = glm::dot(ap, ab), d21 = glm::dot(ap, ac);
        const float den = d00 * d11 - d01 * d01;
        const float v = (d11 * d20 - d01 * d21) / den;
        const float w = (d00 * d21 - d01 * d20) / den;
        if (v >= -kTolerance && w >= -kTolerance && v + w <= 1 + kTolerance) return i;
    }
    return -1;
}

TEST_F(ParticleSystemTest, MeshEmissionPutsEveryParticleOnTheSurfaceInTheObjectsSpace) {
    for (const SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        HeadlessWorld hw;
        ParticleSystem::Definition d = Quiet();
        d.shapeMesh = TwoTriangles();
        d.startSpeed = 1;
        d.simulationSpace = space;
        auto& object = hw.Create("tooth");
        object.GetTransform().localPosition = {10, -2, 4};
        object.GetTransform().localRotation = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3)));
        // Uniform, so it keeps angles and area ratios: the normals and the 9 to 1 split checked
        // below still hold.
        object.GetTransform().localScale = glm::vec3(2.f);
        auto& system = object.AddComponent<ParticleSystem>(d);
        system.Emit(1000);
        ASSERT_EQ(system.ParticleCount(), 1000);

        // In world space the particles are stored in world coordinates and the matrix is the
        // identity; in local space it has to carry the object's transform.
        EXPECT_EQ(space == SimulationSpace::Local, system.SimulationToWorld() != glm::mat4(1.f));
        // Takes either simulation space back to the object's own, so the same surface check serves
        // both. For local simulation the two matrices all but cancel out.
        const glm::mat4 fromWorld = object.GetTransform().WorldToLocal() * system.SimulationToWorld();
        int onBig = 0;
        for (const engine::Particle& p : system.Particles()) {
            const glm::vec3 local(fromWorld * glm::vec4(p.position, 1.f));
            const int triangle = TriangleUnder(*d.shapeMesh, local);
            ASSERT_NE(triangle, -1) << "off the surface: " << local.x << " " << local.y << " " << local.z;
            onBig += triangle == 0;
            // Along the face normal: +Z on the big triangle, -Y on the small one.
            const glm::vec3 direction = glm::normalize(glm::vec3(fromWorld * glm::vec4(p.velocity, 0.f)));
            // These follow from the winding: for the small triangle, the cross product of (1, 0,
            // 0) and (0, 0, 1) is (0, -1, 0).
            const glm::vec3 normal = triangle == 0 ? glm::vec3(0, 0, 1) : glm::vec3(0, -1, 0);
            EXPECT_NEAR(glm::dot(direction, normal), 1, kTolerance);
        }
        // 1000 * 4.5 / 5 = 900. The standard deviation is about 9.5, so 60 leaves ample room for
        // chance while an even split of 500 would fail.
        EXPECT_NEAR(onBig, 900, 60); // area weighted: 4.5 against 0.5
    }
}

// Two triangles, one at z = 0 and one at z = 5; the mesh holds only the first.
std::shared_ptr<engine::Mesh> LowTriangle() {
    auto mesh = std::make_shared<engine::Mesh>();
    // The upper three vertices are present but unused, so a test can switch triangles by changing
    // indices alone.
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 5}, {1, 0, 5}, {0, 1, 5}};
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

// The surface read for one emission must not outlive a change of the mesh.
TEST_F(ParticleSystemTest, EmissionFollowsTheShapeMeshAsItIsNow) {
    struct Case {
        const char* change;
        void (*apply)(ParticleSystem::Definition& d);
    };
    const Case cases[] = {
        {"its vertices move up",
         [](ParticleSystem::Definition& d) {
             for (glm::vec3& v : d.shapeMesh->vertices)
                 v.z += 5;
             // Writing to the vertices directly goes around the mesh's setters, so the edit has to
             // be announced; the SetTriangles cases need no such call.
             d.shapeMesh->MarkChanged();
         }},
        {"its triangle is the upper one",
         [](ParticleSystem::Definition& d) {
             d.shapeMesh->SetTriangles({3, 4, 5});
         }},
        {"another mesh takes its place",
         [](ParticleSystem::Definition& d) {
             d.shapeMesh = LowTriangle();
             d.shapeMesh->SetTriangles({3, 4, 5});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ParticleSystem::Definition d = Quiet();
        d.shapeMesh = LowTriangle();
        ParticleSystem& system = Make(d);
        // Makes the system read the surface at z = 0 first, so that a stale copy would show up in
        // the second emission.
        system.Emit(20);
        // Edits the system's own definition, not d: replacing the mesh pointer in d would not
        // reach the system.
        c.apply(system.definition);
        // Drops the particles born at z = 0, leaving only those of the second emission to check.
        system.Clear();
        system.Emit(20);
        ASSERT_EQ(system.ParticleCount(), 20);
        for (const engine::Particle& p : system.Particles())
            EXPECT_NEAR(p.position.z, 5, kTolerance);
    }
}

TEST_F(ParticleSystemTest, ConeAndSphereEmitFromInsideTheirShape) {
    for (const engine::EmitterShape shape : {engine::EmitterShape::Cone, engine::EmitterShape::Sphere}) {
        ParticleSystem::Definition d = Quiet();
        d.shape = shape;
        d.shapeRadius = 0.5f;
        d.shapeAngle = 30;
        d.startSpeed = 1;
        auto& system = Make(d);
        system.Emit(300);
        for (const engine::Particle& p : system.Particles()) {
            EXPECT_LE(glm::length(p.position), 0.5f + kTolerance);
            if (shape == engine::EmitterShape::Cone) {
                EXPECT_NEAR(p.position.z, 0, kTolerance);
                // Speed is 1, so velocity.z is the cosine of the angle to +Z, and within 30
                // degrees it is at least 0.866.
                EXPECT_GE(p.velocity.z, std::cos(glm::radians(30.f)) - kTolerance);
            } else {
                // For a unit velocity the dot product equals the distance from the centre only if
                // both point the same way. This avoids normalizing a position that may be close to
                // zero.
                EXPECT_NEAR(glm::dot(p.velocity, p.position), glm::length(p.position), kTolerance); // outward
            }
        }
    }
}

TEST_F(ParticleSystemTest, GravityPullsDownInWorldSpaceWhateverTheObjectsTurn) {
    for (const SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        HeadlessWorld hw;
        ParticleSystem::Definition d = Quiet();
        d.gravity = {0, -10, 0};
        d.shapeRadius = 0; // born at the object's origin
        d.simulationSpace = space;
        auto& object = hw.Create("upside down");
        // Half a turn about Z makes local up point down in the world, so gravity applied unrotated
        // in local space would pull the particle upwards.
        object.GetTransform().localRotation = glm::angleAxis(std::numbers::pi_v<float>, glm::vec3(0, 0, 1));
        auto& system = object.AddComponent<ParticleSystem>(d);
        system.Emit(1);
        hw.Step(60);
        const engine::Particle& p = system.Particles().front();
        // Weight 0 leaves out the translation for a velocity, while weight 1 applies it to the
        // position.
        const glm::vec3 velocity(system.SimulationToWorld() * glm::vec4(p.velocity, 0.f));
        const glm::vec3 position(system.SimulationToWorld() * glm::vec4(p.position, 1.f));
        EXPECT_NEAR(velocity.y, -10, 1e-3f);
        // Velocity is updated before position in each step, so the distances add up as 1 + 2 + ...
        // + 60 = 1830 parts of 10/3600, giving -5.083 rather than the -5 of continuous motion.
        EXPECT_NEAR(position.y, -10.f * (60 * 61 / 2) / 3600, 1e-3f); // stepped once per frame
        EXPECT_NEAR(position.x, 0, kTolerance);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [] {
        // Seeds again inside the run, because the first run uses up numbers from the shared
        // generator.
        engine::Random::Shared().Seed(99);
        HeadlessWorld hw;
        ParticleSystem::Definition d;
        d.startLifetime = {1, 3};
        d.startSpeed = {1, 2};
        d.rateOverTime = 30;
        auto& system = hw.Create("sparks").AddComponent<ParticleSystem>(d);
        system.Play();
        hw.Step(40);
        // Returns a copy, as the lambda's deduced type is never a reference; the world and its
        // system end with the lambda.
        return system.Particles();
    };
    const std::vector<engine::Particle> first = run();
    const std::vector<engine::Particle> second = run();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact equality is intended: the same draws and the same steps must give identical
        // floats. 40 frames are less than the shortest lifetime of one second, so no particle has
        // died.
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_EQ(first[i].velocity, second[i].velocity);
        EXPECT_EQ(first[i].remainingLifetime, second[i].remainingLifetime);
    }
}

TEST_F(ParticleSystemTest, AnInstantiatedCopyTakesTheDefinitionButNotTheParticles) {
    ParticleSystem::Definition d = Quiet();
    d.rateOverTime = 42;
    auto& original = Make(d);
    original.Play();
    // The original is playing and has particles, so the copy's empty, stopped state cannot come
    // from the source.
    original.Emit(5);
    auto* copy = w.world->Instantiate(original.GetObject()).GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->definition.rateOverTime, 42);
    EXPECT_EQ(copy->ParticleCount(), 0);
    EXPECT_FALSE(copy->IsPlaying());
}

} // namespace
