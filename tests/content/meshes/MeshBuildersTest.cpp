// The patient's procedural meshes: complete vertex data, unit normals and triangles that face the
// way their normals say (the renderer culls the other side), for every builder.
#include "content/meshes/GumMesh.h"
#include "content/meshes/HairMesh.h"
#include "content/meshes/HeadMesh.h"
#include "content/meshes/Quad.h"
#include "content/meshes/RoundedBox.h"
#include "content/meshes/Sphere.h"
#include "content/scene/SceneLayout.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

// A builder is kept as a deferred call, so its mesh is made inside the test that asks for it and
// not while the static table below is initialised.
struct Builder {
    const char* name;
    std::function<std::shared_ptr<engine::Mesh>()> build;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name as the
// parameter's value; without it the report would show the raw bytes of the struct.
void PrintTo(const Builder& c, std::ostream* os) {
    *os << c.name;
}

const Builder kBuilders[] = {
    {"Sphere",
     [] {
         return content::BuildSphere({0.2f, 0.1f, 0.15f});
     }},
    {"InsideSphere",
     [] {
         // Turned inside out, this sphere passes the same check as the outer one, because the test
         // compares winding with the mesh's own normals and not with a fixed direction.
         return content::BuildSphere({0.3f, 0.2f, 0.3f}, 12, 16, content::Facing::Inside);
     }},
    {"Eyeball", [] { return content::BuildEyeball(0.085f); }},
    {"RoundedBox",
     [] {
         return content::BuildRoundedBox({0.5f, 0.38f, 0.3f}, 0.26f);
     }},
    {"Head", [] { return content::BuildHead(content::layout::Head()); }},
    {"Lips", [] { return content::BuildLips(content::layout::Head(), 0.075f); }},
    {"BoyHair", [] { return content::BuildBoyHair(content::layout::Head()); }},
    {"GirlHair", [] { return content::BuildGirlHair(content::layout::Head()); }},
    {"Gum",
     [] {
         return content::BuildGumArc({0.3f, 1.05f, {0.05f, 0.048f}});
     }},
    {"Quad",
     [] {
         return content::BuildQuad({1.f, 1.f});
     }},
};

class MeshBuildersTest : public testing::TestWithParam<Builder> {};

// The names become test name suffixes, so GoogleTest needs them unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Patient, MeshBuildersTest, testing::ValuesIn(kBuilders),
                         [](const testing::TestParamInfo<Builder>& b) { return std::string(b.param.name); });

TEST_P(MeshBuildersTest, VerticesAreCompleteAndTrianglesFaceTheirNormals) {
    const auto mesh = GetParam().build();
    const std::size_t count = mesh->vertices.size();
    ASSERT_GT(count, 0u);
    // Fatal checks, because the loop reads normals and uv with the vertex index and would run past
    // a shorter array.
    ASSERT_EQ(mesh->normals.size(), count);
    ASSERT_EQ(mesh->uv.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 v = mesh->vertices[i];
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << "vertex " << i;
        EXPECT_NEAR(glm::length(mesh->normals[i]), 1.f, 1e-4f) << "vertex " << i;
        EXPECT_TRUE(mesh->uv[i].x >= 0.f && mesh->uv[i].x <= 1.f && mesh->uv[i].y >= 0.f &&
                    mesh->uv[i].y <= 1.f)
            << "vertex " << i;
    }
    const std::vector<int> triangles = mesh->GetAllTriangles();
    ASSERT_GT(triangles.size(), 0u);
    ASSERT_EQ(triangles.size() % 3, 0u);
    int backwards = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        // The cast turns a negative index into a huge one, so the single upper limit below rejects
        // both ends before a vertex is read.
        const auto at = [&](std::size_t k) { return static_cast<std::size_t>(triangles[t + k]); };
        ASSERT_LT(std::max({at(0), at(1), at(2)}), count);
        // The cross product's direction follows the winding and its length is twice the area:
        // corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping the last two gives
        // (0,0,-1).
        const glm::vec3 face = glm::cross(mesh->vertices[at(1)] - mesh->vertices[at(0)],
                                          mesh->vertices[at(2)] - mesh->vertices[at(0)]);
        // The sum needs no averaging, since only the sign of the dot product counts.
        const glm::vec3 normals = mesh->normals[at(0)] + mesh->normals[at(1)] + mesh->normals[at(2)];
        ASSERT_GT(glm::length(face), 0.f) << "triangle " << t / 3 << " has no area";
        // Counted instead of failed on the spot, so a flipped mesh gives one failure with a total;
        // a face at right angles to its normals counts too.
        if (glm::dot(face, normals) <= 0) ++backwards;
    }
    EXPECT_EQ(backwards, 0);
    EXPECT_GT(mesh->GetBounds().Size().x, 0.f) << "bounds are computed";
}

// The mouth opening lies where the mouth's outline says and nowhere else: the head's surface has
// no vertex inside it, and the rim sits on the skull.
TEST(HeadMeshTest, OpeningFollowsTheMouthOutline) {
    const content::HeadShape head = content::layout::Head();
    const auto mesh = content::BuildHead(head);
    for (const glm::vec3& v : mesh->vertices) {
        const glm::vec2 rel = (glm::vec2(v) - head.mouthCentre) / head.mouthRadii;
        // A superellipse: the sum is 1 on the outline, less inside and more outside. With a
        // squareness of 2, a point half a radius to the side of the centre gives 0.25 and fails.
        const float outline =
            std::pow(std::abs(rel.x), head.mouthSquareness) + std::pow(std::abs(rel.y), head.mouthSquareness);
        if (v.z >= head.centre.z) continue; // the back half has no opening
        // Slightly under 1, so that vertices on the rim itself pass despite rounding.
        EXPECT_GT(outline, 0.999f) << "a vertex covers the mouth at " << v.x << ", " << v.y;
    }
    for (const float angle : {0.f, 1.f, 2.f, 3.f, 4.5f}) {
        const glm::vec3 rim = content::MouthRimPoint(head, angle);
        // Dividing by the radii turns the skull's ellipsoid into a unit sphere, so a length of 1
        // means the point is on the surface.
        EXPECT_NEAR(glm::length((rim - head.centre) / head.radii), 1.f, 1e-4f);
    }
}

} // namespace
