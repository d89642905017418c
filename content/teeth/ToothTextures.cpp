#include "content/teeth/ToothTextures.h"

#include "content/teeth/FillTexture.h"
#include "content/teeth/TextureNoise.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {

using glm::vec3;
using glm::vec4;

// The front face is about one and a half times as tall as it is wide, so noise is sampled that
// much finer along v to keep blotches round on the tooth.
constexpr float kFaceAspect = 1.5f;

vec4 Opaque(const vec3& colour) {
    return {colour, 1.f};
}

} // namespace

std::shared_ptr<engine::Texture2D> MakeCleanedTexture() {
    const TextureNoise noise(0x7ee7c1e4U);
    const vec3 white(1.f);
    const vec3 ivory(0.985f, 0.955f, 0.905f);
    const vec3 translucent(0.86f, 0.91f, 0.97f);
    return FillTexture(kToothTextureSize, [&](float u, float v) {
        vec3 colour = glm::mix(white, ivory, 0.9f * glm::smoothstep(0.32f, 0.f, v));
        // Fine vertical streaks, strongest in the three lobes of the edge.
        const float streaks = noise.Fractal(u * 14.f, v * 1.5f, 3);
        const float lobes = 0.75f + 0.25f * std::cos(u * 6.f * glm::pi<float>());
        const float edge = glm::smoothstep(0.80f, 1.f, v) * lobes * glm::smoothstep(0.35f, 0.7f, streaks);
        return Opaque(glm::mix(colour, translucent, 0.75f * edge));
    });
}

std::shared_ptr<engine::Texture2D> MakeStainedTexture() {
    const TextureNoise noise(0x57a1bedU);
    const vec3 enamel(0.962f, 0.935f, 0.872f);
    const vec3 film(0.905f, 0.80f, 0.53f);
    const vec3 plaque(0.80f, 0.67f, 0.40f);
    const vec3 blotch(0.80f, 0.63f, 0.36f);
    const vec3 core(0.60f, 0.43f, 0.25f);
    const vec3 speck(0.46f, 0.31f, 0.18f);

    // Small dark specks (coffee, tartar), placed once.
    struct Speck {
        float u, v, radius, strength;
    };
    std::vector<Speck> specks;
    for (int i = 0; i < 28; ++i)
        specks.push_back({0.08f + 0.84f * noise.Random(4 * i), 0.06f + 0.86f * noise.Random(4 * i + 1),
                          (1.5f + 3.f * noise.Random(4 * i + 2)) / kToothTextureSize,
                          0.45f + 0.45f * noise.Random(4 * i + 3)});

    return FillTexture(kToothTextureSize, [&](float u, float v) {
        const float nu = u;
        const float nv = v * kFaceAspect;
        vec3 colour = enamel * (0.985f + 0.03f * noise.Value(nu * 9.f, nv * 9.f));
        // A yellow film over everything, thickest toward the gum.
        const float filmAmount = (0.35f + 0.65f * glm::smoothstep(0.75f, 0.05f, v)) *
                                 (0.45f + 0.75f * noise.Fractal(nu * 3.f + 5.f, nv * 3.f, 4));
        colour = glm::mix(colour, film, std::clamp(0.7f * filmAmount, 0.f, 1.f));
        // Plaque collects along the gum line and between the teeth, in ragged bands.
        const float ragged = noise.Fractal(nu * 8.f, nv * 8.f + 11.f, 3) - 0.5f;
        const float gum = glm::smoothstep(0.25f, 0.08f, v + 0.12f * ragged);
        const float between = glm::smoothstep(0.20f, 0.02f, std::min(u, 1.f - u) + 0.10f * ragged);
        colour = glm::mix(colour, plaque, 0.9f * std::max(gum, 0.8f * between));
        // Blotches with darker cores; the warp rounds off the noise lattice's straight edges.
        const float warpU = noise.Fractal(nu * 5.f + 3.f, nv * 5.f, 2) - 0.5f;
        const float warpV = noise.Fractal(nu * 5.f, nv * 5.f + 3.f, 2) - 0.5f;
        const float blotches =
            noise.Fractal((nu + 0.25f * warpU) * 4.f + 31.f, (nv + 0.25f * warpV) * 4.f, 4);
        colour = glm::mix(colour, blotch, 0.8f * glm::smoothstep(0.56f, 0.66f, blotches));
        colour = glm::mix(colour, core, 0.7f * glm::smoothstep(0.68f, 0.78f, blotches));
        for (const Speck& s : specks) {
            const float d = glm::length(glm::vec2(u - s.u, (v - s.v) * kFaceAspect)) / s.radius;
            colour = glm::mix(colour, speck, s.strength * glm::smoothstep(1.f, 0.3f, d));
        }
        return Opaque(colour);
    });
}

std::shared_ptr<engine::Texture2D> MakeCavityTexture() {
    const TextureNoise noise(0xca71e5U);
    return FillTexture(kToothTextureSize / 2, [&](float u, float v) {
        const float mottling = noise.Fractal(u * 6.f, v * 6.f * kFaceAspect, 5);
        const float pits =
            glm::smoothstep(0.60f, 0.72f, noise.Fractal(u * 10.f + 7.f, v * 10.f * kFaceAspect, 5));
        const float shade = (0.55f + 0.55f * mottling) * (1.f - 0.55f * pits);
        return Opaque(vec3(std::min(shade, 1.f)));
    });
}

} // namespace content
