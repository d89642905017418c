#pragma once
// The asset catalogue: the audio mixer, the skins of each rarity, the tooth textures and the tooth
// variant tables. Authored by the content code and owned by the application root for the life of
// the process.

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "game/gameplay/Skin.h"

#include <memory>
#include <vector>

namespace Tandor {

class Teeth;

class GameAssets {
public:
    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::Texture2D> CleanedTexture; // 256 x 256, a clean tooth
    std::shared_ptr<engine::Texture2D> StainedTexture; // 256 x 256, its non-white pixels are the stains
    std::shared_ptr<engine::Material> CavityMaterial;
    std::vector<std::shared_ptr<engine::Texture2D>> EngravingTextures;
    // Tooth variant tables (templates): entry 0 is the base variant of the slot.
    std::vector<engine::Ref<Teeth>> Top1Teeth, Top2Teeth, Top3Teeth, Bottom1Teeth, Bottom2Teeth, Bottom3Teeth;
    std::vector<std::shared_ptr<Skin>> commonSkins;
    std::vector<std::shared_ptr<Skin>> rareSkins;
    std::vector<std::shared_ptr<Skin>> epicSkins;

    // The skin array of a rarity value; nullptr for a value that addresses nothing.
    const std::vector<std::shared_ptr<Skin>>* SkinsOfType(int type) const;
};

} // namespace Tandor
