// Recomputing the normals around moved vertices must give the very normals of a whole
// recomputation: the deforming teeth rely on it to look exactly as before.
#include "engine/graphics/Mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 4 x 4 grid of quads on two sub-meshes, with a seam (vertices 25.. copy the first row at the
// same places), a degenerate triangle and one whose index lies outside the vertices.
engine::Mesh Grid() {
    engine::Mesh mesh;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            mesh.vertices.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.1f * static_cast<float>(x * y));
    for (int x = 0; x < 5; ++x)
        mesh.vertices.push_back(mesh.vertices[static_cast<std::size_t>(x)]);
    std::vector<int> left, right;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const int i = y * 5 + x;
            const int below = y == 0 ? 25 + x : i; // the first row's triangles use the seam copies
            auto& list = x < 2 ? left : right;
            list.insert(list.end(), {below, below + 1, i + 6, below, i + 6, i + 5});
        }
    right.insert(right.end(), {3, 3, 8, 1, 2, 999});
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(left, 0);
    mesh.SetTriangles(right, 1);
    mesh.RecalculateNormals();
    return mesh;
}

struct Move {
    const char* what;
    std::vector<int> moved;
};

class MeshNormalsTest : public testing::TestWithParam<Move> {};

TEST_P(MeshNormalsTest, AroundTheMovedVerticesTheyMatchAWholeRecomputation) {
    engine::Mesh partial = Grid();
    engine::Mesh whole = Grid();
    for (int step = 1; step <= 3; ++step) { // repeated moves reuse the map made at the first
        for (const int v : GetParam().moved) {
            if (v < 0 || v >= static_cast<int>(partial.vertices.size())) continue;
            const glm::vec3 offset(0.05f * static_cast<float>(step), -0.2f, 0.3f * static_cast<float>(v % 3));
            partial.vertices[static_cast<std::size_t>(v)] += offset;
            whole.vertices[static_cast<std::size_t>(v)] += offset;
        }
        const unsigned version = partial.Version();
        partial.RecalculateNormals(GetParam().moved);
        whole.RecalculateNormals();
        EXPECT_NE(partial.Version(), version) << "a renderer must see the change";
        ASSERT_EQ(partial.normals.size(), whole.normals.size());
        for (std::size_t i = 0; i < whole.normals.size(); ++i)
            EXPECT_EQ(partial.normals[i], whole.normals[i]) << GetParam().what << ": vertex " << i << ", step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachMove, MeshNormalsTest,
    testing::Values(Move{"an inner vertex", {12}}, Move{"a corner", {0}},
                    Move{"both sides of the seam", {2, 27}}, Move{"a vertex of the degenerate triangle", {3}},
                    Move{"vertices on both sub-meshes", {6, 8, 16, 18}}, Move{"the same vertex twice", {7, 7}},
                    Move{"an index outside the vertices", {-1, 999, 11}}, Move{"nothing", {}}),
    [](const testing::TestParamInfo<Move>& param) { return "Case" + std::to_string(param.index); });

TEST(MeshNormalsTopologyTest, ANewTopologyIsFollowed) {
    engine::Mesh mesh = Grid();
    mesh.RecalculateNormals(std::vector<int>{12}); // makes the map
    std::vector<int> flipped = mesh.GetTriangles(0);
    for (std::size_t i = 0; i + 2 < flipped.size(); i += 3)
        std::swap(flipped[i + 1], flipped[i + 2]);
    mesh.SetTriangles(flipped, 0);
    mesh.vertices[12].z += 1.f;
    engine::Mesh whole = mesh;
    whole.RecalculateNormals();
    mesh.RecalculateNormals(std::vector<int>{12});
    for (const int v : {6, 7, 11, 12, 13, 17, 18})
        EXPECT_EQ(mesh.normals[static_cast<std::size_t>(v)], whole.normals[static_cast<std::size_t>(v)]) << v;
}

// Copies share the source's map: a copy that changes its triangles must leave the others' alone,
// and each keeps its own room for the neighbourhood.
TEST(MeshNormalsTopologyTest, CopiesOfAPreparedMeshEachFollowTheirOwnTriangles) {
    engine::Mesh source = Grid();
    source.PrepareNormalUpdates();
    engine::Mesh same = source;
    engine::Mesh flippedCopy = source;
    std::vector<int> flipped = flippedCopy.GetTriangles(0);
    for (std::size_t i = 0; i + 2 < flipped.size(); i += 3)
        std::swap(flipped[i + 1], flipped[i + 2]);
    flippedCopy.SetTriangles(flipped, 0);
    flippedCopy.RecalculateNormals();
    for (engine::Mesh* mesh : {&flippedCopy, &same, &source}) {
        mesh->vertices[12].z += 1.f;
        engine::Mesh whole = *mesh;
        whole.RecalculateNormals();
        mesh->RecalculateNormals(std::vector<int>{12});
        for (std::size_t i = 0; i < whole.normals.size(); ++i)
            EXPECT_EQ(mesh->normals[i], whole.normals[i]) << "vertex " << i;
    }
}

} // namespace
