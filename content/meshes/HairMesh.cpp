#include "content/meshes/HairMesh.h"

#include "content/meshes/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace content {

namespace {

constexpr int kColumns = 64;        // around the head
constexpr int kRows = 28;           // from the crown to the hair's edge
constexpr float kSpread = 1.07f;    // the hair's outer surface over the skull's size
constexpr float kThickness = 0.03f; // from the outer to the inner surface

// The hair reaches down to angle `reach` (radians from the crown, past pi / 2 meaning it falls
// straight down that far in units of the skull's height) at `around` (0 at the front, -Z).
using Reach = std::function<float(float around)>;

struct Shell {
    const HeadShape& head;
    float flare; // how much wider the falling part gets per unit of length

    SurfacePoint Outer(float polar, float around) const {
        const glm::vec3 radii = head.radii * kSpread;
        const glm::vec3 side(std::sin(around), 0.f, -std::cos(around));
        if (polar <= glm::half_pi<float>()) {
            const glm::vec3 d = std::sin(polar) * side + glm::vec3(0.f, std::cos(polar), 0.f);
            return {head.centre + d * radii, glm::normalize(d / radii), {}};
        }
        const float drop = (polar - glm::half_pi<float>()) * radii.y;
        const glm::vec3 outward = side * radii * (1.f + flare * drop);
        return {head.centre + outward - glm::vec3(0.f, drop, 0.f), glm::normalize(side / radii), {}};
    }
};

std::shared_ptr<engine::Mesh> BuildHair(const HeadShape& head, const Reach& reach, float flare,
                                        const char* name) {
    const Shell shell{head, flare};
    const auto around = [](int column) {
        return glm::two_pi<float>() * static_cast<float>(column) / kColumns;
    };
    const auto polar = [&](int row, int column) {
        return reach(around(column)) * static_cast<float>(row) / (kRows - 1);
    };
    const auto uv = [](int row, int column) {
        return glm::vec2(static_cast<float>(column) / kColumns, 1.f - static_cast<float>(row) / (kRows - 1));
    };
    MeshBuilder builder;
    builder.AddGrid(kRows, kColumns, true, [&](int row, int column) {
        SurfacePoint p = shell.Outer(polar(row, column), around(column));
        p.uv = uv(row, column);
        return p;
    });
    builder.AddGrid(kRows, kColumns, true, [&](int row, int column) {
        SurfacePoint p = shell.Outer(polar(row, column), around(column));
        p.position -= p.normal * kThickness;
        p.normal = -p.normal;
        p.uv = uv(row, column);
        return p;
    });
    // The edge strip between the two surfaces faces on along the hair's run.
    builder.AddGrid(2, kColumns, true, [&](int row, int column) {
        const SurfacePoint end = shell.Outer(polar(kRows - 1, column), around(column));
        const SurfacePoint before = shell.Outer(polar(kRows - 2, column), around(column));
        const glm::vec3 onward = glm::normalize(end.position - before.position);
        return SurfacePoint{end.position - end.normal * (kThickness * static_cast<float>(row)),
                            onward,
                            {static_cast<float>(column) / kColumns, 0.f}};
    });
    return builder.Build(name);
}

float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float Wrapped(float around) {
    return std::abs(std::remainder(around, glm::two_pi<float>()));
} // 0..pi

} // namespace

std::shared_ptr<engine::Mesh> BuildBoyHair(const HeadShape& head) {
    const Reach reach = [](float around) {
        const float back = 0.5f * (1.f - std::cos(around)); // 0 at the front, 1 at the back
        const float spikes = (1.f - back) * (1.f - back) * (0.5f + 0.5f * std::cos(9.f * around));
        return glm::radians(52.f + 60.f * std::pow(back, 0.8f) + 7.f * spikes);
    };
    return BuildHair(head, reach, 0.f, "BoyHair");
}

std::shared_ptr<engine::Mesh> BuildGirlHair(const HeadShape& head) {
    constexpr float kLength = 0.6f; // how far the sides and back fall below the skull's middle
    const float fall = glm::half_pi<float>() + kLength / (head.radii.y * kSpread);
    const Reach reach = [fall](float around) {
        const float fringe = glm::radians(60.f + 4.f * (0.5f + 0.5f * std::cos(11.f * around)));
        return fringe + (fall - fringe) * Smoothstep(glm::radians(48.f), glm::radians(80.f), Wrapped(around));
    };
    return BuildHair(head, reach, 0.15f, "GirlHair");
}

} // namespace content
