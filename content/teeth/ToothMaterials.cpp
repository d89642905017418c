#include "content/teeth/ToothMaterials.h"

#include "content/teeth/EngravingPatterns.h"
#include "content/teeth/ToothTextures.h"

namespace content {

std::shared_ptr<engine::Material> MakeToothMaterial() {
    auto material = std::make_shared<engine::Material>("Tooth");
    material->name = "Tooth";
    material->color(engine::Color(1.f, 1.f, 1.f));
    return material;
}

std::shared_ptr<engine::Material> MakeEngravingMaterial(std::shared_ptr<engine::Texture2D> pattern) {
    auto material = std::make_shared<engine::Material>("EngravingOverlay");
    material->name = "EngravingOverlay";
    const int size = pattern ? pattern->Width() : kEngravingPatternSize;
    if (pattern) material->mainTexture(std::move(pattern));
    material->SetTexture("_MaskTex", MakeEngravingMask(size));
    material->SetFloat("_PreviewPower", 0.f);
    return material;
}

std::shared_ptr<engine::Material> MakeCavityMaterial() {
    auto material = std::make_shared<engine::Material>("Cavity");
    material->name = "Cavity";
    material->color(engine::Color(0.36f, 0.29f, 0.24f));
    material->mainTexture(MakeCavityTexture());
    return material;
}

} // namespace content
