// Ray casts: the nearest hit among live colliders, with the surface data the painter needs
// (texture coordinate, normal, distance), under any transform, and the bounds pre-test.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A unit quad in the local XY plane, centred on the origin, uv (0,0) at its bottom-left corner.
std::shared_ptr<engine::Mesh> Quad() {
    // Corners run counter-clockwise seen from +Z, so both triangles have the normal (0, 0, 1).
    // They share the diagonal from corner 0 to corner 2, the line y = x, which several tests aim
    // at on purpose.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// A closed unit cube around the origin, faces wound outwards.
std::shared_ptr<engine::Mesh> Cube() {
    auto mesh = std::make_shared<engine::Mesh>();
    // The bits of the corner number choose the signs: bit 0 for x, bit 1 for y, bit 2 for z.
    // Corner 5 is binary 101, which gives (0.5, -0.5, 0.5). The index list below relies on this
    // numbering and takes two triangles for each face.
    for (int corner = 0; corner < 8; ++corner)
        mesh->vertices.emplace_back((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                    (corner & 4) ? 0.5f : -0.5f);
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

// A latitude-longitude unit sphere, faces wound outwards: many runs of triangles.
std::shared_ptr<engine::Mesh> Sphere(int rings, int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        // The last column repeats the position of the first, so a ring has segments + 1 vertices
        // and the triangles need no wrap-around at the seam.
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth =
                glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
            mesh->vertices.emplace_back(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                        std::sin(polar) * std::sin(azimuth));
        }
    }
    std::vector<int> triangles;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // a is a vertex on this ring and b the one below it on the next. With 32 segments,
            // ring 1 and segment 0 give a = 33 and b = 66. In the first and last rings one
            // triangle of each pair has practically no area, because a whole row of vertices meets
            // at the pole.
            const int a = ring * (segments + 1) + segment;
            const int b = a + segments + 1;
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Counts the exact tests the physics world asks of it.
struct CountingCollider : engine::MeshCollider {
    // Mutable because Raycast is const. The count runs on over all casts of a test, so a later
    // expectation includes the earlier ones.
    mutable int exactTests = 0;
    bool Raycast(const engine::Ray& ray, float maxDistance, engine::RaycastHit& hit) const override {
        ++exactTests;
        return MeshCollider::Raycast(ray, maxDistance, hit);
    }
};

class RaycastTest : public testing::Test {
protected:
    // The collider type is a parameter so that a test can put in CountingCollider and read its
    // count through the returned reference. That reference is also what hit.collider is compared
    // with.
    template <class C = engine::MeshCollider>
    C& AddMesh(const char* name, std::shared_ptr<engine::Mesh> mesh, const glm::vec3& position) {
        auto& object = w.Create(name);
        object.GetTransform().localPosition = position;
        auto& collider = object.AddComponent<C>();
        collider.sharedMesh = std::move(mesh);
        return collider;
    }
    // The result goes into the fixture's hit, which the next cast overwrites, so a test checks hit
    // before it casts again.
    bool Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = 100.f) {
        return engine::Physics::Raycast(*w.world, origin, direction, maxDistance, hit);
    }

    testing_support::HeadlessWorld w;
    engine::RaycastHit hit;
};

TEST_F(RaycastTest, HitOnAQuadInterpolatesTheTextureCoordinate) {
    auto& quad = AddMesh("quad", Quad(), {0, 0, 5});
    struct Case {
        glm::vec2 at; // where the ray crosses the quad's plane
        glm::vec2 uv;
        int triangleIndex;
    };
    // The quad is one unit wide around the origin, so uv is the position plus 0.5: (-0.4, 0.3)
    // gives (0.1, 0.8). triangleIndex is the place of the triangle's first index in the index
    // list, hence 3 and not 1 for the second triangle. Points on the diagonal belong to both
    // triangles and must report the first, and the corners still count as hits.
    const Case cases[] = {
        {{0, 0}, {0.5f, 0.5f}, 0}, {{0.25f, -0.25f}, {0.75f, 0.25f}, 0}, {{-0.4f, 0.3f}, {0.1f, 0.8f}, 3},
        {{0.5f, 0.5f}, {1, 1}, 0}, {{-0.5f, -0.5f}, {0, 0}, 0},          {{0.1f, 0.1f}, {0.6f, 0.6f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y);
        ASSERT_TRUE(Cast({c.at, 0}, {0, 0, 1}));
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        EXPECT_EQ(hit.triangleIndex, c.triangleIndex);
        EXPECT_NEAR(hit.distance, 5.f, 1e-5f);
        ExpectNear(hit.point, {c.at, 5});
        // The ray travels along +Z too, so it meets the quad from behind: back faces are hit, and
        // their normal is not turned towards the ray.
        ExpectNear(hit.normal, {0, 0, 1});
        EXPECT_EQ(hit.collider, &quad);
        EXPECT_EQ(hit.object, &quad.GetObject());
    }
    EXPECT_FALSE(Cast({0.6f, 0, 0}, {0, 0, 1})) << "beside the quad";
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, -1})) << "away from it";
    // The loop above left hit filled with the quad, so a null collider here proves that the failed
    // cast cleared it.
    EXPECT_EQ(hit.collider, nullptr) << "a miss resets the hit";
}

TEST_F(RaycastTest, TextureCoordinateIsZeroWithoutUvAndIndicesCountAcrossSubMeshes) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Two equal triangles, the first at z 0 and the second at z 1. The ray comes down from z 3 and
    // therefore meets the second sub-mesh first.
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, {-1, -1, 1}, {1, -1, 1}, {0, 1, 1}};
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({3, 4, 5}, 1);
    AddMesh("two layers", mesh, {0, 0, 0});
    ASSERT_TRUE(Cast({0, 0, 3}, {0, 0, -1}));
    EXPECT_EQ(hit.triangleIndex, 3) << "the second sub-mesh's triangle follows the first's in the full list";
    EXPECT_EQ(hit.textureCoord, glm::vec2(0.f));
    // The weights follow the order of the triangle's vertices. At (0, 0) the apex at y 1 and the
    // base at y -1 balance, so the apex weighs 0.5 and the two base corners share the rest.
    ExpectNear(hit.barycentricCoordinate, {0.25f, 0.25f, 0.5f});
}

TEST_F(RaycastTest, NearestColliderWinsWhateverTheCreationOrder) {
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near one created first" : "far one created first");
        // A pointer, because the near quad is created before or after the far one depending on the
        // round; exactly one of the two conditions below sets it.
        engine::MeshCollider* nearer = nullptr;
        if (nearFirst) nearer = &AddMesh("near", Quad(), {0, 0, 2});
        auto& farther = AddMesh("far", Quad(), {0, 0, 4});
        if (!nearFirst) nearer = &AddMesh("near", Quad(), {0, 0, 2});
        ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}));
        EXPECT_EQ(hit.collider, nearer);
        EXPECT_NEAR(hit.distance, 2.f, 1e-5f);
        // Both quads go before the next round, which would otherwise still find this round's near
        // quad at the same distance.
        w.world->DestroyImmediate(nearer->GetObject());
        w.world->DestroyImmediate(farther.GetObject());
    }
}

TEST_F(RaycastTest, OnlyLiveCollidersAreHit) {
    struct Case {
        const char* what;
        std::function<void(engine::MeshCollider&)> takeOut;
        std::function<void(engine::MeshCollider&)> putBack;
    };
    const Case cases[] = {
        {"hidden object", [](auto& c) { c.GetObject().SetActive(false); },
         [](auto& c) { c.GetObject().SetActive(true); }},
        {"hidden parent", [](auto& c) { c.GetObject().Parent()->SetActive(false); },
         [](auto& c) { c.GetObject().Parent()->SetActive(true); }},
        {"disabled collider", [](auto& c) { c.SetEnabled(false); }, [](auto& c) { c.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& parent = w.Create("parent");
        auto& front = parent.CreateChild("front").AddComponent<engine::MeshCollider>();
        front.sharedMesh = Quad();
        // Relative to the parent, which stays at the origin, so front lies at z 1 and covers back
        // at z 3 whenever it is live.
        front.GetTransform().localPosition = {0, 0, 1};
        auto& back = AddMesh("back", Quad(), {0, 0, 3});
        c.takeOut(front);
        ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}));
        EXPECT_EQ(hit.collider, &back) << "the ray passes through";
        c.putBack(front);
        ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}));
        EXPECT_EQ(hit.collider, &front);
        // Destroying the parent has to take front with it: a front left over at z 1 would block
        // the next round's ray to back.
        w.world->DestroyImmediate(parent);
        w.world->DestroyImmediate(back.GetObject());
    }
    auto& destroyed = AddMesh("destroyed", Quad(), {0, 0, 1});
    w.world->DestroyImmediate(destroyed.GetObject());
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}));

    // The template and its instance keep the default position, so the quad lies at z 0 and the ray
    // starts at z -1. Only the call to Instantiate differs between the two casts.
    auto& prefab = w.world->CreatePrefab("template");
    prefab.AddComponent<engine::MeshCollider>().sharedMesh = Quad();
    EXPECT_FALSE(Cast({0, 0, -1}, {0, 0, 1})) << "prefabs are never hit";
    w.world->Instantiate(prefab);
    EXPECT_TRUE(Cast({0, 0, -1}, {0, 0, 1})) << "their instances are";
}

TEST_F(RaycastTest, RotatedAndScaledObjectGivesWorldData) {
    // The quad turned to face +X, stretched 4 wide (local x, now along world -Z) and 2 high.
    auto& quad = AddMesh("quad", Quad(), {3, 1, 0});
    // A quarter turn about Y takes local +Z, the quad's normal, to world +X and local +X to world
    // -Z.
    quad.GetTransform().localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    quad.GetTransform().localScale = {4, 2, 7};
    // The ray meets the quad on its diagonal, where rounding must not let it slip between the triangles.
    ASSERT_TRUE(Cast({10, 1.5f, -1}, {-2, 0, 0})) << "the direction need not be normalised";
    // From x 10 to x 3 is 7 units. The direction has length 2, so a plain ray parameter would be
    // 3.5, and a distance measured in the object's space, where this axis is scaled by 7, would be
    // 1.
    EXPECT_NEAR(hit.distance, 7.f, 1e-4f) << "world units, not local ones";
    ExpectNear(hit.point, {3, 1.5f, -1});
    ExpectNear(hit.normal, {1, 0, 0});
    // World z -1 is local x +0.25 (local x runs along world -Z), world y 1.5 is local y +0.25.
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-5f);

    // Half the stretched width is 2, so the quad covers z -2 to 2: -2.1 passes beside it and -1.9
    // meets it.
    EXPECT_FALSE(Cast({10, 1.5f, -2.1f}, {-1, 0, 0})) << "past the stretched edge";
    EXPECT_TRUE(Cast({10, 1.5f, -1.9f}, {-1, 0, 0}));
}

TEST_F(RaycastTest, NormalStaysPerpendicularUnderNonUniformScale) {
    // A triangle in the plane x + z = 0; stretched twice along x it lies in the plane x + 2z = 0.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-1, -1, 1}, {1, -1, -1}, {0, 2, 0}};
    mesh->SetTriangles({0, 1, 2});
    auto& tilted = AddMesh("tilted", mesh, {0, 0, 0});
    tilted.GetTransform().localScale = {2, 1, 1};
    ASSERT_TRUE(Cast({0, 0, 5}, {0, 0, -1}));
    EXPECT_NEAR(hit.distance, 5.f, 1e-4f);
    // A normal does not scale like a direction: the local (1, 0, 1) multiplied by the scale would
    // give (2, 0, 1), which is not perpendicular to the stretched plane. It has to be divided by
    // the scale instead: (0.5, 0, 1), which points the same way as (1, 0, 2).
    ExpectNear(hit.normal, glm::normalize(glm::vec3(1, 0, 2)));
}

// Rays from all around (and from inside) a mesh of many triangle runs: skipping runs never loses
// the nearest triangle.
TEST_F(RaycastTest, ManyTrianglesAreHitWhereverTheRayMeetsThem) {
    auto& sphere = AddMesh("sphere", Sphere(24, 32), {1, 2, 3});
    sphere.GetTransform().localScale = glm::vec3(2.f);
    const glm::vec3 centre(1, 2, 3);
    constexpr float kTessellation = 0.02f; // the facets lie up to this far inside the radius 2
    for (int i = 0; i < 200; ++i) {
        // Directions spread evenly over the sphere (a golden-angle spiral).
        const float y = 1.f - 2.f * (static_cast<float>(i) + 0.5f) / 200.f;
        const float azimuth = 2.39996323f * static_cast<float>(i);
        const glm::vec3 outward(std::sqrt(1.f - y * y) * std::cos(azimuth), y,
                                std::sqrt(1.f - y * y) * std::sin(azimuth));
        SCOPED_TRACE(testing::Message() << "direction " << i);

        ASSERT_TRUE(Cast(centre, outward));
        EXPECT_NEAR(hit.distance, 2.f, kTessellation) << "from the centre, the far side";
        // The ray leaves through the surface, so a normal that agrees with its direction is the
        // facet's own outward one, not one turned to face the ray.
        EXPECT_GT(glm::dot(hit.normal, outward), 0.9f);

        const glm::vec3 side = glm::normalize(glm::cross(outward, glm::vec3(0.3f, 0.5f, 0.7f)));
        const glm::vec3 origin = centre + outward * 10.f + side * 1.f; // aimed one unit off the centre
        ASSERT_TRUE(Cast(origin, -outward));
        // A line one unit off the centre of a sphere of radius 2 enters it sqrt(4 - 1) before its
        // midpoint, so at about 8.27. The far side would be at about 11.73. The tolerance is
        // doubled because the ray meets the facets at a slant, which lengthens the error along it.
        EXPECT_NEAR(hit.distance, 10.f - std::sqrt(3.f), kTessellation * 2.f)
            << "from outside, the near side";
        EXPECT_GT(glm::dot(hit.normal, glm::normalize(hit.point - centre)), 0.99f);
    }
}

TEST_F(RaycastTest, ExactTestsOnlyWhereTheBoundsAreReachedBeforeTheBestHit) {
    // The near quad is added first, so a search in creation order already has its hit at 2 when it
    // comes to the far quad, whose bounds start at 6. The quad aside covers x 4.5 to 5.5 and the
    // ray stays at x 0.
    auto& nearer = AddMesh<CountingCollider>("near", Quad(), {0, 0, 2});
    auto& farther = AddMesh<CountingCollider>("far", Quad(), {0, 0, 6});
    auto& aside = AddMesh<CountingCollider>("aside", Quad(), {5, 0, 4});
    ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(hit.collider, &nearer);
    EXPECT_EQ(nearer.exactTests, 1);
    EXPECT_EQ(farther.exactTests, 0) << "its bounds start beyond the hit";
    EXPECT_EQ(aside.exactTests, 0) << "the ray misses its bounds";

    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, 1.5f));
    EXPECT_EQ(nearer.exactTests, 1) << "bounds beyond maxDistance are not tested either";
}

TEST_F(RaycastTest, MaxDistanceReachesExactlyThatFar) {
    AddMesh("quad", Quad(), {0, 0, 5});
    const struct {
        // The limit is inclusive: the quad at 5 is hit with 5 but not with 4.999. Zero and
        // negative limits mean no hit, not an unlimited ray.
        float maxDistance;
        bool hits;
    } cases[] = {{5.001f, true}, {5.f, true}, {4.999f, false}, {0.f, false}, {-1.f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, c.maxDistance), c.hits) << "maxDistance " << c.maxDistance;
}

TEST_F(RaycastTest, ZeroDirectionHitsNothing) {
    // The quad goes through the ray's origin, so the cast has to fail because of the direction
    // alone, even though the origin touches a collider.
    AddMesh("quad", Quad(), {0, 0, 0});
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(RaycastTest, RayFromInsideHitsTheFarSide) {
    AddMesh("cube", Cube(), {0, 0, 0});
    // From z 0.1 to the face at z 0.5 is 0.4. With y at 0.2 the ray stays clear of the diagonal
    // that splits the face, so one triangle alone can answer.
    ASSERT_TRUE(Cast({0, 0.2f, 0.1f}, {0, 0, 1}));
    EXPECT_NEAR(hit.distance, 0.4f, 1e-5f);
    {
        SCOPED_TRACE("the face's own normal, seen from behind");
        ExpectNear(hit.normal, {0, 0, 1});
    }

    ASSERT_TRUE(Cast({0, 0.2f, -3}, {0, 0, 1}));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f) << "from outside the near face comes first";
    ExpectNear(hit.normal, {0, 0, -1});
}

TEST_F(RaycastTest, EditedMeshIsHitWhereItIsNow) {
    auto mesh = Quad();
    AddMesh("quad", mesh, {0, 0, 5});
    // A hit before the edit gives the collider the chance to keep data about the old shape, which
    // the casts after the edit must not use.
    ASSERT_TRUE(Cast({-0.4f, 0.3f, 0}, {0, 0, 1}));
    for (auto& vertex : mesh->vertices)
        vertex += glm::vec3(3, 0, 0);
    // The vertices were written directly, so the mesh has to be told. The quad now covers x 2.5 to
    // 3.5, and the point first hit at -0.4 is found at 2.6.
    mesh->MarkChanged();
    EXPECT_FALSE(Cast({-0.4f, 0.3f, 0}, {0, 0, 1}));
    EXPECT_TRUE(Cast({2.6f, 0.3f, 0}, {0, 0, 1})) << "the bounds followed the vertices";

    // New triangles count without a call to MarkChanged. Relative to the quad's centre the next
    // rays are at (-0.4, 0.3), in the removed half, and (0.4, -0.3), in the half that is left.
    mesh->SetTriangles({0, 1, 2}); // the upper-left half is gone
    EXPECT_FALSE(Cast({2.6f, 0.3f, 0}, {0, 0, 1}));
    EXPECT_TRUE(Cast({3.4f, -0.3f, 0}, {0, 0, 1}));
}

TEST_F(RaycastTest, BoxColliderHitsItsFacesInWorldSpace) {
    auto& object = w.Create("box");
    object.GetTransform().localPosition = {0, 0, 10};
    // The quarter turn about Z lays local x along world y, so the doubled scale stretches the box
    // upwards. If scale or rotation were ignored, y would end at 0.5: the front ray at y 0.9 would
    // miss and the side ray would travel 4.5 instead of 4.
    object.GetTransform().localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1));
    object.GetTransform().localScale = {2, 1, 1};
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.center = {0, 0, 1};
    box.size = {1, 1, 2};
    // The box spans world x -0.5..0.5, y -1..1, z 10..12.
    struct Case {
        const char* what;
        glm::vec3 origin;
        glm::vec3 direction;
        float distance;
        glm::vec3 normal;
    };
    const Case cases[] = {
        {"front", {0, 0.9f, 0}, {0, 0, 1}, 10, {0, 0, -1}},
        {"side, stretched by the scale", {0, 5, 11}, {0, -1, 0}, 4, {0, 1, 0}},
        {"from inside, where it leaves", {0, 0, 11}, {1, 0, 0}, 0.5f, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Cast(c.origin, c.direction));
        EXPECT_EQ(hit.collider, &box);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
        // This sum holds only because each direction in the table has length 1.
        ExpectNear(hit.point, c.origin + c.direction * c.distance);
        EXPECT_EQ(hit.textureCoord, glm::vec2(0.f));
    }
    EXPECT_FALSE(Cast({0, 1.1f, 0}, {0, 0, 1}));
    EXPECT_FALSE(Cast({0, 0, 13}, {0, 0, 1})) << "behind the ray";
}

} // namespace
