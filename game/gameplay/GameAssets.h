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

class Level;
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
    std::vector<std::shared_ptr<Level>> levels; // the authored levels, in play order
    std::shared_ptr<Level> randomLevel;         // refilled for every generated level; 12 teeth
    std::vector<engine::Color> TShirtColors, SkinColors, HairColors;
    std::vector<std::shared_ptr<engine::Texture2D>> EyesTexture;

    // The variant table of tooth slot i (a slot and its mirror share one); nullptr outside 0..11.
    const std::vector<engine::Ref<Teeth>>* TeethTable(int i) const;
    // Entry 0 of slot i's table; none for i outside 0..11 or an empty table.
    engine::Ref<Teeth> GetBaseTeeth(int i) const;
    // An entry from 1 to the table's end drawn uniformly (one draw); none for i outside 0..11 or a
    // table without variants (fewer than 2 entries), without drawing.
    engine::Ref<Teeth> GetRandomTeeth(int i) const;
    const std::vector<std::shared_ptr<Level>>& Levels() const { return levels; }
    std::vector<std::shared_ptr<Skin>> commonSkins;
    std::vector<std::shared_ptr<Skin>> rareSkins;
    std::vector<std::shared_ptr<Skin>> epicSkins;

    // The skin array of a rarity value; nullptr for a value that addresses nothing.
    const std::vector<std::shared_ptr<Skin>>* SkinsOfType(int type) const;
};

} // namespace Tandor
