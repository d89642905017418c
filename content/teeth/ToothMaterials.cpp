/*
 * Builds the three materials of a tooth from stock shaders, setting only what differs for each;
 * every call makes a new material, so changing one tooth's look leaves the others alone.
 */
#include "content/teeth/ToothMaterials.h"

#include "content/teeth/EngravingPatterns.h"
#include "content/teeth/ToothTextures.h"

namespace content {

namespace {

constexpr float kEnamelGloss = 0.85f; // enamel is glossy; the engraving on it shades alike

} // namespace

std::shared_ptr<engine::Material> MakeToothMaterial() {
    auto material = std::make_shared<engine::Material>("Standard");
    material->name = "Tooth";
    material->color(engine::Color(1.f, 1.f, 1.f));
    material->SetFloat("_Glossiness", kEnamelGloss);
    return material;
}

std::shared_ptr<engine::Material> MakeEngravingMaterial(std::shared_ptr<engine::Texture2D> pattern) {
    auto material = std::make_shared<engine::Material>("MaskedOverlay");
    material->name = "EngravingOverlay";
    // Read before the move below, which leaves the pointer null. The mask takes its size from the
    // width alone, so a pattern 128 wide gets a mask made for size 128.
    const int size = pattern ? pattern->Width() : kEngravingPatternSize;
    // Without a pattern the main texture stays unset, but the mask is still created.
    if (pattern) material->mainTexture(std::move(pattern));
    material->SetTexture("_MaskTex", MakeEngravingMask(size));
    material->SetFloat("_PreviewPower", 0.f);
    material->SetFloat("_Glossiness", kEnamelGloss);
    return material;
}

std::shared_ptr<engine::Material> MakeCavityMaterial() {
    auto material = std::make_shared<engine::Material>("Standard");
    material->name = "Cavity";
    material->color(engine::Color(0.36f, 0.29f, 0.24f));
    material->mainTexture(MakeCavityTexture());
    return material;
}

} // namespace content
