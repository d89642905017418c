#include "content/teeth/ToothMeshBuilder.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {

// The outline of one tooth. The crown is swept as a stack of rounded cross-sections along +Y.
struct ToothProfile {
    float width;         // crown width at its widest (mesial to distal)
    float height;        // crown height, gum line to biting edge
    float depth;         // crown depth at its thickest (labial to lingual)
    float neckRatio;     // width at the gum line over the crown width
    float tipHeight;     // height of the rounded top: the corners of an incisor, the cusp of a canine
    float tipExponent;   // 2 rounds the top like a circle; lower values give a canine's straight ridges
    float edgeHalfWidth; // half the length of the biting edge; 0 ends a canine in a point
    float edgeRounding;  // height over which the labial and lingual faces meet at the top
};

ToothProfile ProfileOf(ToothShape shape) {
    switch (shape) {
    case ToothShape::UpperCentralIncisor:
        return {0.080f, 0.100f, 0.060f, 0.70f, 0.014f, 2.0f, 0.026f, 0.010f};
    case ToothShape::UpperLateralIncisor:
        return {0.064f, 0.090f, 0.054f, 0.68f, 0.020f, 2.0f, 0.013f, 0.009f};
    case ToothShape::UpperCanine:
        return {0.070f, 0.105f, 0.062f, 0.64f, 0.038f, 1.3f, 0.f, 0.028f};
    case ToothShape::LowerCentralIncisor:
        return {0.050f, 0.085f, 0.052f, 0.72f, 0.008f, 2.0f, 0.017f, 0.008f};
    case ToothShape::LowerLateralIncisor:
        return {0.055f, 0.090f, 0.054f, 0.70f, 0.010f, 2.0f, 0.017f, 0.008f};
    case ToothShape::LowerCanine:
        return {0.062f, 0.100f, 0.058f, 0.62f, 0.036f, 1.3f, 0.f, 0.026f};
    }
    return ProfileOf(ToothShape::UpperCentralIncisor);
}

constexpr float kRootLength = 0.025f;      // the stub below the gum line
constexpr float kRootApex = 0.012f;        // height over which the stub rounds off to its tip
constexpr float kRootTaper = 0.72f;        // stub width at its tip over its width at the gum line
constexpr float kSectionPower = 2.4f;      // cross-section superellipse: a little boxier than an ellipse
constexpr float kLingualNarrowing = 0.12f; // the lingual side is this much narrower than the labial
constexpr int kSegments = 48;  // around the long axis; even, so the biting edge welds front to back
constexpr int kCoarseStep = 2; // each coarse stand-in keeps every second ring and segment of the one before
constexpr int kRootRings = 6;  // rings from the root tip to the gum line
constexpr int kCrownRings = 30;
constexpr float kCrownSpacing = 1.8f; // > 1 packs the crown's rings toward the top

// One horizontal cross-section of the tooth.
struct Section {
    float y;
    float halfWidth;
    float halfDepth;
    float centerZ;
    float closure; // 1 in the body of the tooth, falling to 0 where the faces meet at the top
};

// Quarter superellipse from (0, 1) to (1, 0): the rounding of a closing outline.
float Rounding(float t, float exponent) {
    t = std::clamp(t, 0.f, 1.f);
    return std::pow(std::max(0.f, 1.f - std::pow(t, exponent)), 1.f / exponent);
}

// Signed power: keeps the sign, bends the magnitude.
float SignedPow(float value, float exponent) {
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

// Labial and lingual distances from the axis at crown height fraction h: thick at the cervical
// bulge, thinning toward the biting edge, the lingual side faster (the incisor's wedge).
float LabialHalf(const ToothProfile& p, float h) {
    return 0.5f * p.depth * glm::mix(0.92f, 1.f, glm::smoothstep(0.f, 0.22f, h)) *
           glm::mix(1.f, 0.42f, glm::smoothstep(0.2f, 1.f, h));
}

float LingualHalf(const ToothProfile& p, float h) {
    return 0.5f * p.depth * glm::mix(0.92f, 1.f, glm::smoothstep(0.f, 0.2f, h)) *
           glm::mix(1.f, 0.28f, glm::smoothstep(0.15f, 0.9f, h));
}

Section CrownSection(const ToothProfile& p, float y) {
    const float h = y / p.height;
    const float body = 0.5f * p.width * glm::mix(p.neckRatio, 1.f, glm::smoothstep(0.f, 0.5f, h));
    const float tip = Rounding((y - (p.height - p.tipHeight)) / p.tipHeight, p.tipExponent);
    const float labial = LabialHalf(p, h);
    const float lingual = LingualHalf(p, h);
    const float closure = Rounding((y - (p.height - p.edgeRounding)) / p.edgeRounding, 2.f);
    return {y, p.edgeHalfWidth + (body - p.edgeHalfWidth) * tip, 0.5f * (labial + lingual) * closure,
            0.5f * (lingual - labial), closure};
}

Section RootSection(const ToothProfile& p, float y) {
    const float along = -y / kRootLength;
    const float apex = Rounding((-y - (kRootLength - kRootApex)) / kRootApex, 2.f);
    const float taper = glm::mix(1.f, kRootTaper, along) * apex;
    const float labial = LabialHalf(p, 0.f);
    const float lingual = LingualHalf(p, 0.f);
    return {y, 0.5f * p.width * p.neckRatio * taper, 0.5f * (labial + lingual) * taper,
            0.5f * (lingual - labial), 1.f};
}

// Ring heights from the root tip to the biting edge, closer together where the outline curves
// most: at the rounded root tip and toward the top.
std::vector<Section> Sections(const ToothProfile& p) {
    std::vector<Section> sections;
    for (int i = 0; i < kRootRings; ++i) {
        const float t = static_cast<float>(i) / kRootRings;
        sections.push_back(RootSection(p, -kRootLength * std::cos(0.5f * glm::pi<float>() * t)));
    }
    for (int i = 0; i <= kCrownRings; ++i) {
        const float t = static_cast<float>(i) / kCrownRings;
        sections.push_back(CrownSection(p, p.height * (1.f - std::pow(1.f - t, kCrownSpacing))));
    }
    return sections;
}

float TextureV(const ToothProfile& p, float y) {
    if (y < 0.f) return kGumLineV * (1.f + y / kRootLength);
    return kGumLineV + (1.f - kGumLineV) * y / p.height;
}

// Appends the ring point at angle index j; angle 0 is +X, a quarter turn later +Z (lingual).
void AddRingVertex(engine::Mesh& mesh, const ToothProfile& p, const Section& s, int j) {
    const float angle = 2.f * glm::pi<float>() * static_cast<float>(j) / kSegments;
    const float c = std::cos(angle);
    const float sn = std::sin(angle);
    const float side = SignedPow(c, 2.f / kSectionPower);
    // The lingual side is a little narrower; it widens back where the faces meet so that the
    // biting edge is the same seen from both faces.
    const float narrowing = 1.f - kLingualNarrowing * std::max(0.f, sn) * s.closure;
    mesh.vertices.emplace_back(s.halfWidth * side * narrowing, s.y,
                               s.centerZ + s.halfDepth * SignedPow(sn, 2.f / kSectionPower));
    mesh.uv.emplace_back(0.5f + 0.5f * side * narrowing, TextureV(p, s.y));
}

// Appends point j of the biting edge, where the ring has closed to a line: evenly spaced along
// it (the ring's own spacing bunches at the ends, closer than the deformation can tell apart).
void AddEdgeVertex(engine::Mesh& mesh, const Section& s, int j) {
    const float side = 1.f - 2.f * static_cast<float>(j) / (kSegments / 2);
    mesh.vertices.emplace_back(s.halfWidth * side, s.y, s.centerZ);
    mesh.uv.emplace_back(0.5f + 0.5f * side, 1.f);
}

} // namespace

const char* ToothShapeName(ToothShape shape) {
    switch (shape) {
    case ToothShape::UpperCentralIncisor:
        return "UpperCentralIncisor";
    case ToothShape::UpperLateralIncisor:
        return "UpperLateralIncisor";
    case ToothShape::UpperCanine:
        return "UpperCanine";
    case ToothShape::LowerCentralIncisor:
        return "LowerCentralIncisor";
    case ToothShape::LowerLateralIncisor:
        return "LowerLateralIncisor";
    case ToothShape::LowerCanine:
        return "LowerCanine";
    }
    return "Tooth";
}

// Layout: one vertex at the root tip, full rings in between, and at the top either one tip vertex
// (a canine) or half a ring along the biting edge, where the labial and lingual faces meet and
// share their vertices (angle j and its mirror -j). Vertices are welded everywhere: the front
// projection has no seam, and the deformation points need one vertex per position anyway.
std::shared_ptr<engine::Mesh> BuildToothMesh(ToothShape shape) {
    const ToothProfile profile = ProfileOf(shape);
    const std::vector<Section> sections = Sections(profile);
    const int rings = static_cast<int>(sections.size());
    const bool pointed = profile.edgeHalfWidth <= 0.f;

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = ToothShapeName(shape);
    const Section& root = sections.front();
    mesh->vertices.emplace_back(0.f, root.y, root.centerZ);
    mesh->uv.emplace_back(0.5f, 0.f);
    for (int r = 1; r + 1 < rings; ++r)
        for (int j = 0; j < kSegments; ++j)
            AddRingVertex(*mesh, profile, sections[r], j);
    const int top = static_cast<int>(mesh->vertices.size());
    if (pointed) {
        mesh->vertices.emplace_back(0.f, sections.back().y, sections.back().centerZ);
        mesh->uv.emplace_back(0.5f, 1.f);
    } else {
        for (int j = 0; j <= kSegments / 2; ++j)
            AddEdgeVertex(*mesh, sections.back(), j);
    }

    const auto ringIndex = [&](int r, int j) {
        j %= kSegments;
        if (r == 0) return 0;
        if (r == rings - 1) return pointed ? top : top + std::min(j, kSegments - j);
        return 1 + (r - 1) * kSegments + j;
    };
    // The grid of every `step`th ring and segment (the last ring always), for both detail levels.
    const auto grid = [&](int step) {
        std::vector<int> triangles;
        const auto addTriangle = [&](int a, int b, int c) {
            if (a != b && b != c && c != a) triangles.insert(triangles.end(), {a, b, c});
        };
        for (int r = 0; r + 1 < rings; r += step) {
            const int next = std::min(r + step, rings - 1);
            for (int j = 0; j < kSegments; j += step) {
                const int a = ringIndex(r, j), b = ringIndex(r, j + step);
                const int c = ringIndex(next, j), d = ringIndex(next, j + step);
                addTriangle(a, c, b); // both wound so that the normal points outward
                addTriangle(b, c, d);
            }
        }
        return triangles;
    };
    mesh->SetTriangles(grid(1));
    mesh->RecalculateNormals();
    // Drawn where the tooth is small on the screen; they share the vertices, so they follow the
    // deformation of the full mesh.
    mesh->SetCoarseTriangles({grid(kCoarseStep), grid(kCoarseStep * kCoarseStep)});
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace content
