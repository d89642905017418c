/*
 * Builds the materials the patient's parts are drawn with. One helper sets shader, name, colour
 * and glossiness for each; hair and gums then also get a small generated texture, whose fixed
 * noise seeds make it come out the same on every run. Each call creates a fresh, separate set.
 */
#include "content/scene/PatientMaterials.h"

#include "content/teeth/FillTexture.h"
#include "content/teeth/TextureNoise.h"

#include <glm/glm.hpp>

#include <string>

namespace content {

namespace {

constexpr int kDetailSize = 64;

std::shared_ptr<engine::Material> Make(const char* name, engine::Color colour, float glossiness,
                                       const char* shader = "Standard") {
    auto material = std::make_shared<engine::Material>(shader);
    material->name = name;
    material->color(colour);
    material->SetFloat("_Glossiness", glossiness);
    return material;
}

// Light strands running along the hair (v), so any hair colour multiplied in keeps a sheen.
std::shared_ptr<engine::Texture2D> MakeHairTexture() {
    const TextureNoise noise(7);
    auto texture = FillTexture(kDetailSize, [&](float u, float v) {
        // With 48 noise cells across u but only 3 along v, the noise stretches into strands.
        const float strands = noise.Fractal(u * 48.f, v * 3.f, 3);
        const float shine =
            0.08f * glm::smoothstep(0.55f, 0.75f, v) * (1.f - glm::smoothstep(0.75f, 0.9f, v));
        // At v = 0.75 the shine peaks at 0.08: strands of 0.5 give 0.78 + 0.11 + 0.08 = 0.97,
        // while strands of 1 would reach 1.08 without the clamp.
        const float k = glm::clamp(0.78f + 0.22f * strands + shine, 0.f, 1.f);
        return glm::vec4(k, k, k, 1.f);
    });
    texture->name = "HairStrands";
    return texture;
}

// Gum pink with faint mottling.
std::shared_ptr<engine::Texture2D> MakeGumTexture() {
    const TextureNoise noise(11);
    auto texture = FillTexture(kDetailSize, [&](float u, float v) {
        const float mottle = 0.94f + 0.06f * noise.Fractal(u * 24.f, v * 6.f, 2);
        return glm::vec4(1.f * mottle, 0.74f * mottle, 0.80f * mottle, 1.f);
    });
    texture->name = "Gum";
    return texture;
}

} // namespace

PatientMaterials MakePatientMaterials() {
    PatientMaterials m;
    m.face = Make("Face", {1.f, 0.86f, 0.76f}, 0.15f);
    m.hair = Make("Hair", {0.36f, 0.22f, 0.13f}, 0.35f);
    m.hair->mainTexture(MakeHairTexture());
    m.lips = Make("Lips", {0.86f, 0.36f, 0.42f}, 0.45f);
    m.blush = Make("Blush", {1.f, 0.50f, 0.55f, 0.35f}, 0.f, "Transparent");
    // The same skin tone as the face, because it is multiplied into the pink texture.
    m.gum = Make("Gum", {1.f, 0.86f, 0.76f}, 0.55f);
    m.gum->mainTexture(MakeGumTexture());
    m.mouthInside = Make("MouthInside", {0.30f, 0.05f, 0.10f}, 0.3f);
    m.tongue = Make("Tongue", {0.94f, 0.46f, 0.52f}, 0.5f);
    m.eye = Make("Eye", {1.f, 1.f, 1.f}, 0.9f);
    m.tShirt = Make("TShirt", {1.f, 1.f, 1.f}, 0.1f);
    return m;
}

} // namespace content
