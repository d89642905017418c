// Tooth content: the meshes the tools deform and paint through, the stain and engraving textures,
// and the materials that show them.
#include "content/teeth/EngravingPatterns.h"
#include "content/teeth/ToothMaterials.h"
#include "content/teeth/ToothMeshBuilder.h"
#include "content/teeth/ToothTextures.h"
#include "engine/core/Object.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace content {
// Found by the test's printer next to the enumeration: the shape by its name.
void PrintTo(ToothShape shape, std::ostream* os) {
    *os << ToothShapeName(shape);
}
} // namespace content

namespace {

using content::ToothShape;
using engine::Color32;
using engine::Texture2D;

constexpr Color32 kWhite{255, 255, 255, 255};

// Counts exact matches, so a pixel one step off in a channel, such as (255, 255, 254, 255), is not
// white here. The cast lets callers compare the result with container sizes.
std::size_t CountPixels(const Texture2D& texture, Color32 colour) {
    return static_cast<std::size_t>(std::count(texture.Pixels().begin(), texture.Pixels().end(), colour));
}

// The weights add up to 1, so white gives 1 and black 0; alpha plays no part. For example, (200,
// 100, 50) gives (59.8 + 58.7 + 5.7) / 255, about 0.49.
float Luminance(Color32 c) {
    return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.f;
}

// ---------------------------------------------------------------------------------------------
// Meshes

class ToothMeshTest : public testing::TestWithParam<ToothShape> {
protected:
    // gtest makes a new fixture object for each test, so each one builds its own mesh and cannot
    // see changes made by another.
    std::shared_ptr<engine::Mesh> mesh = content::BuildToothMesh(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Shapes, ToothMeshTest, testing::ValuesIn(content::kToothShapes),
                         [](const testing::TestParamInfo<ToothShape>& shape) {
                             // gtest accepts letters, digits and underscores in these names and
                             // needs them to be unique, so a new shape's name has to keep to that.
                             return std::string(content::ToothShapeName(shape.param));
                         });

TEST_P(ToothMeshTest, HasCompleteVertexDataAndSoundTriangles) {
    const std::size_t count = mesh->vertices.size();
    EXPECT_GE(count, 200u);
    EXPECT_LE(count, 2500u);
    // The sizes are fatal checks because the loop below reads all three arrays with the same
    // index.
    ASSERT_EQ(mesh->normals.size(), count);
    ASSERT_EQ(mesh->uv.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 uv = mesh->uv[i];
        EXPECT_TRUE(uv.x >= 0.f && uv.x <= 1.f && uv.y >= 0.f && uv.y <= 1.f) << "vertex " << i;
        EXPECT_NEAR(glm::length(mesh->normals[i]), 1.f, 1e-4f) << "vertex " << i;
    }

    const std::vector<int> triangles = mesh->GetAllTriangles();
    ASSERT_EQ(triangles.size() % 3, 0u);
    std::vector<bool> used(count, false);
    int degenerate = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            // The sign is checked before the cast, which would turn -1 into a huge number. Both
            // range checks are fatal because the index is used straight afterwards.
            ASSERT_GE(triangles[t + k], 0);
            ASSERT_LT(static_cast<std::size_t>(triangles[t + k]), count);
            used[static_cast<std::size_t>(triangles[t + k])] = true;
        }
        const glm::vec3 a = mesh->vertices[static_cast<std::size_t>(triangles[t])];
        const glm::vec3 b = mesh->vertices[static_cast<std::size_t>(triangles[t + 1])];
        const glm::vec3 c = mesh->vertices[static_cast<std::size_t>(triangles[t + 2])];
        // The length of the cross product is twice the triangle's area. Corners that coincide or
        // lie on one line give about 0, while legs of 0.001 at a right angle give 1e-6, far above
        // the limit.
        if (glm::length(glm::cross(b - a, c - a)) < 1e-11f) ++degenerate;
    }
    EXPECT_EQ(degenerate, 0);
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "vertices outside every triangle";
}

// Welded by position (seam copies count as one vertex), every edge must be crossed once each way:
// no hole, no flipped triangle. Returns the enclosed volume, positive when the faces point outward.
float ExpectClosedAndGetVolume(const engine::Mesh& mesh, const std::vector<int>& triangles) {
    // Gives each distinct position the next free number. emplace keeps an entry that already
    // exists, so positions A, B, A become 0, 1, 0. The floats are compared exactly, so seam copies
    // must have equal coordinates to be joined.
    std::map<std::tuple<float, float, float>, int> ids;
    std::vector<int> welded;
    for (const glm::vec3& v : mesh.vertices)
        welded.push_back(
            ids.emplace(std::make_tuple(v.x, v.y, v.z), static_cast<int>(ids.size())).first->second);

    std::map<std::pair<int, int>, int> directed;
    float volume = 0.f;
    int degenerate = 0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        // A triangle with welded corners 0, 1, 2 adds the edges 0 to 1, 1 to 2 and 2 to 0. A
        // neighbour wound the same way runs through the shared edge backwards, as 1 to 0.
        for (std::size_t k = 0; k < 3; ++k)
            ++directed[{welded.at(static_cast<std::size_t>(triangles[t + k])),
                        welded.at(static_cast<std::size_t>(triangles[t + (k + 1) % 3]))}];
        const glm::vec3 a = mesh.vertices[static_cast<std::size_t>(triangles[t])];
        const glm::vec3 b = mesh.vertices[static_cast<std::size_t>(triangles[t + 1])];
        const glm::vec3 c = mesh.vertices[static_cast<std::size_t>(triangles[t + 2])];
        // The signed volume of the tetrahedron between the origin and the triangle; corners at the
        // three unit vectors give 1/6. For a closed surface the parts outside the body cancel, so
        // the sum is its volume wherever the origin lies. With open edges the sum means little,
        // which is why they are counted too.
        volume += glm::dot(a, glm::cross(b, c)) / 6.f;
        if (glm::length(glm::cross(b - a, c - a)) < 1e-11f) ++degenerate;
    }
    int broken = 0;
    // More than one use means that two triangles run along an edge in the same direction; a
    // missing reverse means a hole or a flipped neighbour. Taking one triangle out of a closed
    // mesh leaves three broken edges.
    for (const auto& [edge, uses] : directed)
        if (uses != 1 || directed.count({edge.second, edge.first}) == 0) ++broken;
    EXPECT_EQ(broken, 0) << "open or inconsistently wound edges";
    EXPECT_EQ(degenerate, 0);
    return volume;
}

TEST_P(ToothMeshTest, IsClosedAndWoundOutward) {
    const float volume = ExpectClosedAndGetVolume(*mesh, mesh->GetAllTriangles());
    const glm::vec3 size = mesh->GetBounds().Size();
    const float box = size.x * size.y * size.z;
    // A mesh turned inside out has a negative volume and fails here, even though its edges match
    // up. The bounding box gives the upper limit, since no closed body can fill more than its box.
    EXPECT_GT(volume, 0.3f * box);
    EXPECT_LT(volume, box);
}

// Drawn where the tooth is small: each far fewer triangles than the one before, yet closed and of
// nearly the same shape, so that its picture matches the full mesh's. The coarser one, drawn only
// half as large, may stray a little further.
TEST_P(ToothMeshTest, CoarseStandInsAreClosedLighterCopiesOfTheShape) {
    const std::vector<int> full = mesh->GetAllTriangles();
    const float fullVolume = ExpectClosedAndGetVolume(*mesh, full);
    // Exactly two levels, so the tolerance used below is 5 % for the first and 10 % for the
    // second.
    ASSERT_EQ(mesh->CoarseTriangles().size(), 2u);
    std::size_t finer = full.size();
    float tolerance = 0.05f;
    for (const std::vector<int>& coarse : mesh->CoarseTriangles()) {
        // The size is compared with the level before, the volume with the full mesh. With 3000
        // indices in the full mesh, the first level may have at most 1000, and the second at most
        // a third of what the first really has.
        EXPECT_LE(coarse.size() * 3, finer);
        // The coarse lists index the same vertex array as the full mesh, so they are checked
        // against the same positions.
        EXPECT_NEAR(ExpectClosedAndGetVolume(*mesh, coarse), fullVolume, tolerance * fullVolume);
        finer = coarse.size();
        tolerance += 0.05f;
    }
}

// The deformation component groups vertices closer than 0.0001 into one point; distinct
// positions closer than that would be dragged together by the tools.
TEST_P(ToothMeshTest, DistinctVertexPositionsAreFarEnoughApartToDeformSeparately) {
    const auto& v = mesh->vertices;
    int tooClose = 0;
    // Seam copies with exactly equal positions are let through, since they are meant to move
    // together. Every pair is visited once; at the limit of 2500 vertices that is about 3.1
    // million distances.
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (v[i] != v[j] && glm::distance(v[i], v[j]) < 1e-4f) ++tooClose;
    EXPECT_EQ(tooClose, 0);
}

TEST_P(ToothMeshTest, CrownRisesFromTheGumLineWithTheRootStubBelow) {
    const engine::Bounds& bounds = mesh->GetBounds();
    EXPECT_NEAR(bounds.Center().x, 0.f, 1e-4f) << "symmetric about the long axis";
    // The gum line lies at y = 0: the root stub reaches 0.015 to 0.035 below it, and the crown
    // 0.08 to 0.11 above.
    EXPECT_LT(bounds.min.y, -0.015f);
    EXPECT_GT(bounds.min.y, -0.035f);
    EXPECT_GT(bounds.max.y, 0.08f);
    EXPECT_LT(bounds.max.y, 0.11f);
    EXPECT_GT(bounds.Size().x, 0.045f);
    EXPECT_LT(bounds.Size().x, 0.085f);
    EXPECT_GT(bounds.Size().z, 0.045f);
    EXPECT_LT(bounds.Size().z, 0.07f);
}

// Rays from a camera in front of the mouth (looking along +Z) hit the labial face, and the
// texture coordinates of the hits reach nearly all of the texture: what the spray and the
// engraving tool paint is what the player sees, and the engraving's 75 % is reachable.
TEST_P(ToothMeshTest, FrontRaysHitTheLabialFaceAndReachTheWholeTexture) {
    testing_support::HeadlessWorld w;
    auto& tooth = w.Create("tooth");
    tooth.AddComponent<engine::MeshCollider>().sharedMesh = mesh;

    const engine::Bounds& bounds = mesh->GetBounds();
    // A grid of 720 rays over the tooth's bounds, and 64 cells over the texture to record where
    // they land.
    constexpr int kColumns = 24, kRows = 30, kCells = 8;
    std::set<std::pair<int, int>> reached;
    int hits = 0;
    for (int row = 0; row < kRows; ++row) {
        // Reset for each row to a value below any valid u, so the first hit of a row passes the
        // order check.
        float previousU = -1.f;
        for (int column = 0; column < kColumns; ++column) {
            // The half step aims each ray at the middle of its grid cell, so none runs along the
            // edge of the bounds. The start at z = -1 lies well in front of the tooth.
            const glm::vec3 origin(
                glm::mix(bounds.min.x, bounds.max.x, (static_cast<float>(column) + 0.5f) / kColumns),
                glm::mix(bounds.min.y, bounds.max.y, (static_cast<float>(row) + 0.5f) / kRows), -1.f);
            engine::RaycastHit hit;
            // The bounds are a rectangle and the tooth's outline is not, so rays near the corners
            // may miss; the total is checked after the loop.
            if (!engine::Physics::Raycast(*w.world, origin, {0.f, 0.f, 1.f}, 10.f, hit)) continue;
            ++hits;
            const glm::vec2 uv = hit.textureCoord;
            ASSERT_TRUE(uv.x >= 0.f && uv.x <= 1.f && uv.y >= 0.f && uv.y <= 1.f) << uv.x << ", " << uv.y;
            // The ray travels toward +Z, so a face turned to the camera has a normal with negative
            // z.
            EXPECT_LT(hit.normal.z, 0.f) << "the hit face looks away from the camera";
            EXPECT_GE(uv.x, previousU) << "u runs from the camera's left to its right";
            previousU = uv.x;
            // A coordinate of exactly 1 would give cell 8, one past the end, so it is put into
            // cell 7.
            reached.emplace(std::min(static_cast<int>(uv.x * kCells), kCells - 1),
                            std::min(static_cast<int>(uv.y * kCells), kCells - 1));
        }
    }
    EXPECT_GT(hits, kColumns * kRows / 2);
    // The integer arithmetic gives 576 / 10 = 57, so at least 57 of the 64 cells must be reached.
    EXPECT_GE(reached.size(), static_cast<std::size_t>(kCells * kCells * 9 / 10));

    // The middle of the crown maps to the middle of the texture's width, above the gum strip.
    engine::RaycastHit centre;
    ASSERT_TRUE(
        engine::Physics::Raycast(*w.world, {0.f, 0.5f * bounds.max.y, -1.f}, {0.f, 0.f, 1.f}, 10.f, centre));
    // Half the crown's height should land halfway between the gum line's v and 1. If kGumLineV
    // were 0.2, the expected v would be 0.2 + 0.5 * 0.8 = 0.6.
    EXPECT_NEAR(centre.textureCoord.x, 0.5f, 0.02f);
    EXPECT_NEAR(centre.textureCoord.y, content::kGumLineV + 0.5f * (1.f - content::kGumLineV), 0.03f);
}

// Width of the crown's top 0.003 units (a few tenths of a millimetre) over the tooth's width.
float TopWidthShare(const engine::Mesh& mesh) {
    const engine::Bounds& bounds = mesh.GetBounds();
    // Both ends start at 0, the tooth's long axis, so a tip of a single vertex on the axis has
    // width 0. Top vertices from -0.02 to 0.02 on a tooth 0.06 wide give a share of 0.67, a flat
    // edge.
    float minX = 0.f, maxX = 0.f;
    for (const glm::vec3& v : mesh.vertices) {
        if (v.y < bounds.max.y - 0.003f) continue;
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    return (maxX - minX) / bounds.Size().x;
}

TEST(ToothShapeTest, CaninesArePointedIncisorsFlatEdgedLowerTeethNarrower) {
    const struct {
        ToothShape shape;
        bool pointed;
    } cases[] = {{ToothShape::UpperCentralIncisor, false}, {ToothShape::UpperLateralIncisor, false},
                 {ToothShape::UpperCanine, true},          {ToothShape::LowerCentralIncisor, false},
                 {ToothShape::LowerLateralIncisor, false}, {ToothShape::LowerCanine, true}};
    for (const auto& c : cases) {
        // The limits leave a gap from 0.25 to 0.5, so a shape that is neither clearly pointed nor
        // clearly flat fails whichever kind it is listed as.
        const float share = TopWidthShare(*content::BuildToothMesh(c.shape));
        if (c.pointed)
            EXPECT_LT(share, 0.25f) << content::ToothShapeName(c.shape);
        else
            EXPECT_GT(share, 0.5f) << content::ToothShapeName(c.shape);
    }

    // Each lower tooth is compared with the upper tooth of its own kind, by the full width of its
    // bounds.
    const std::pair<ToothShape, ToothShape> pairs[] = {
        {ToothShape::UpperCentralIncisor, ToothShape::LowerCentralIncisor},
        {ToothShape::UpperLateralIncisor, ToothShape::LowerLateralIncisor},
        {ToothShape::UpperCanine, ToothShape::LowerCanine}};
    for (const auto& [upper, lower] : pairs)
        EXPECT_LT(content::BuildToothMesh(lower)->GetBounds().Size().x,
                  content::BuildToothMesh(upper)->GetBounds().Size().x)
            << content::ToothShapeName(lower);
}

// ---------------------------------------------------------------------------------------------
// Textures

TEST(ToothTextureTest, StainedTextureHasAlmostNoPureWhiteWhileTheCleanOneCountsAsClean) {
    const auto stained = content::MakeStainedTexture();
    const auto clean = content::MakeCleanedTexture();
    for (const auto& texture : {stained, clean}) {
        ASSERT_EQ(texture->Width(), 256);
        ASSERT_EQ(texture->Height(), 256);
        EXPECT_TRUE(std::all_of(texture->Pixels().begin(), texture->Pixels().end(), [](Color32 c) {
            return c.a == 255;
        })) << "opaque, so that painted white counts";
    }
    // Of the 65536 pixels, the stained texture may have at most 655 in pure white, while the clean
    // one needs at least 4260.
    const float pixels = 256.f * 256.f;
    // All cleaning progress must come from the spray: the threshold for a clean tooth is 6.5 %.
    EXPECT_LT(static_cast<float>(CountPixels(*stained, kWhite)) / pixels, 0.01f);
    // A tooth that starts clean shows this texture and is at once past that threshold.
    EXPECT_GT(static_cast<float>(CountPixels(*clean, kWhite)) / pixels, 0.065f);
}

TEST(ToothTextureTest, StainedTextureIsDarkerAndYellowerThanTheCleanOne) {
    // Returns the mean brightness and the mean warmth, which is red minus blue on a scale of 0 to
    // 1. Any grey has warmth 0, and (230, 210, 170) has 60 / 255, about 0.24.
    const auto mean = [](const Texture2D& texture) {
        float luminance = 0.f, warmth = 0.f;
        for (const Color32 c : texture.Pixels()) {
            luminance += Luminance(c);
            warmth += (static_cast<float>(c.r) - static_cast<float>(c.b)) / 255.f;
        }
        const float n = static_cast<float>(texture.Pixels().size());
        return std::make_pair(luminance / n, warmth / n);
    };
    const auto [cleanLuminance, cleanWarmth] = mean(*content::MakeCleanedTexture());
    const auto [stainedLuminance, stainedWarmth] = mean(*content::MakeStainedTexture());
    EXPECT_GT(cleanLuminance, 0.95f);
    EXPECT_GT(cleanLuminance - stainedLuminance, 0.08f);
    EXPECT_GT(stainedWarmth - cleanWarmth, 0.15f);
}

TEST(ToothTextureTest, ContentIsTheSameOnEveryCall) {
    // Pixels are compared, not handles, so each call may return a new texture. Random detail that
    // changes from call to call would fail here.
    EXPECT_EQ(content::MakeStainedTexture()->Pixels(), content::MakeStainedTexture()->Pixels());
    EXPECT_EQ(content::MakeCleanedTexture()->Pixels(), content::MakeCleanedTexture()->Pixels());
    EXPECT_EQ(content::MakeCavityTexture()->Pixels(), content::MakeCavityTexture()->Pixels());
    const auto first = content::MakeEngravingPatterns();
    const auto second = content::MakeEngravingPatterns();
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i]->Pixels(), second[i]->Pixels());
}

// ---------------------------------------------------------------------------------------------
// Engraving

bool Marked(Color32 c) {
    // A pixel counts from alpha 128 up, so the faint rim of a soft edge is not part of the mark.
    return c.a > 127;
}

TEST(EngravingPatternTest, PatternsAreDistinctMarksClearOfTheBorders) {
    const auto patterns = content::MakeEngravingPatterns();
    ASSERT_GE(patterns.size(), 4u);
    ASSERT_LE(patterns.size(), 6u);
    constexpr int kSize = content::kEngravingPatternSize;
    constexpr int kBorder = 6;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Texture2D& pattern = *patterns[p];
        ASSERT_EQ(pattern.Width(), kSize);
        ASSERT_EQ(pattern.Height(), kSize);
        const auto& pixels = pattern.Pixels();
        const float share = static_cast<float>(std::count_if(pixels.begin(), pixels.end(), Marked)) /
                            static_cast<float>(pixels.size());
        EXPECT_GT(share, 0.02f) << "pattern " << p;
        EXPECT_LT(share, 0.5f) << "pattern " << p;
        int onBorder = 0;
        // The inner minimum is the distance to the nearest side: pixel (3, 50) is 3 away and lies
        // in the border, while the first free column is 6. Any alpha above 0 counts here, which is
        // stricter than Marked.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (std::min({x, y, kSize - 1 - x, kSize - 1 - y}) < kBorder && pattern.GetPixel(x, y).a != 0)
                    ++onBorder;
        EXPECT_EQ(onBorder, 0) << "pattern " << p << " would be cut at the tooth's sides";
        // Looks back at earlier patterns alone, so each pair is compared once. Their sizes were
        // asserted in earlier rounds, which keeps the index i within their pixels.
        for (std::size_t q = 0; q < p; ++q) {
            int differing = 0;
            for (std::size_t i = 0; i < pixels.size(); ++i)
                if (Marked(pixels[i]) != Marked(patterns[q]->Pixels()[i])) ++differing;
            // Two patterns must differ in more than a twentieth of the pixels; for a side of 100
            // that would be more than 500.
            EXPECT_GT(differing, kSize * kSize / 20) << "patterns " << q << " and " << p;
        }
    }
}

TEST(EngravingPatternTest, MaskIsOpaqueBlackOfTheRequestedSize) {
    // Pairs of requested and expected side length. A size of zero or below gives an empty mask
    // rather than an error.
    const std::pair<int, int> cases[] = {{128, 128}, {64, 64}, {0, 0}, {-3, 0}};
    for (const auto& [requested, expected] : cases) {
        const auto mask = content::MakeEngravingMask(requested);
        EXPECT_EQ(mask->Width(), expected) << requested;
        EXPECT_EQ(mask->Height(), expected) << requested;
        // The count has to equal the whole area, so a single pixel of another colour fails; for
        // the empty masks both sides are 0.
        EXPECT_EQ(CountPixels(*mask, Color32(0, 0, 0, 255)), static_cast<std::size_t>(expected * expected));
    }
}

// ---------------------------------------------------------------------------------------------
// Materials

TEST(ToothMaterialTest, ToothAndCavityMaterials) {
    const auto tooth = content::MakeToothMaterial();
    EXPECT_EQ(tooth->Shader(), "Standard");
    EXPECT_EQ(tooth->color(), engine::Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_GT(tooth->GetFloat("_Glossiness"), 0.5f) << "glossy enamel";

    const auto cavity = content::MakeCavityMaterial();
    EXPECT_EQ(cavity->Shader(), "Standard");
    const engine::Color colour = cavity->color();
    // The same brightness weights as in Luminance, but without the division, as these channels
    // already run from 0 to 1.
    EXPECT_LT(0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b, 0.4f) << "dark decay";
    EXPECT_GT(colour.r, colour.b) << "brown, not blue";
    ASSERT_NE(cavity->mainTexture(), nullptr);
}

TEST(ToothMaterialTest, EngravingOverlayCarriesThePatternAFreshMaskAndNoPreview) {
    const auto pattern = content::MakeEngravingPatterns().front();
    const auto first = content::MakeEngravingMaterial(pattern);
    const auto second = content::MakeEngravingMaterial(pattern);
    EXPECT_EQ(first->Shader(), "MaskedOverlay");
    // Compares handles: the material shows the very pattern it was given, not a copy.
    EXPECT_EQ(first->mainTexture(), pattern);
    EXPECT_EQ(first->GetFloat("_PreviewPower"), 0.f);
    EXPECT_EQ(first->GetFloat("_Glossiness"), content::MakeToothMaterial()->GetFloat("_Glossiness"))
        << "the pattern shades like the tooth it is engraved in";
    // The mask takes its size from the pattern and starts fully black, which is the state before
    // anything is engraved.
    const auto mask = first->GetTexture("_MaskTex");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Width(), pattern->Width());
    EXPECT_EQ(mask->Height(), pattern->Height());
    EXPECT_EQ(CountPixels(*mask, Color32(0, 0, 0, 255)), mask->Pixels().size());
    // With a shared mask, engraving one tooth would also show on the other.
    EXPECT_NE(second->GetTexture("_MaskTex"), mask) << "two overlays never share a mask";

    // A tooth without engraving work gets its pattern later; its mask already has the size.
    const auto blank = content::MakeEngravingMaterial(nullptr);
    // A null pattern is accepted; with no texture to measure, the mask takes the standard pattern
    // size, so it fits a pattern set later.
    EXPECT_EQ(blank->mainTexture(), nullptr);
    ASSERT_NE(blank->GetTexture("_MaskTex"), nullptr);
    EXPECT_EQ(blank->GetTexture("_MaskTex")->Width(), content::kEngravingPatternSize);
}

} // namespace
