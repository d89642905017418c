/*
 * Looks up catalogue entries by number: tooth variants by slot and skins by rarity. Out-of-range
 * numbers give an empty result instead of an error, so callers must test what they get.
 */
#include "game/gameplay/GameAssets.h"

#include "engine/core/Random.h"

#include <array>

namespace Tandor {

const std::vector<engine::Ref<Teeth>>* GameAssets::TeethTable(int i) const {
    // Each row is symmetric about its middle: slot i and its mirror share a table.
    using Table = std::vector<engine::Ref<Teeth>> GameAssets::*;
    static constexpr std::array<Table, 12> kSlotTables{
        &GameAssets::Top1Teeth,    &GameAssets::Top2Teeth,    &GameAssets::Top3Teeth,
        &GameAssets::Top3Teeth,    &GameAssets::Top2Teeth,    &GameAssets::Top1Teeth,
        &GameAssets::Bottom1Teeth, &GameAssets::Bottom2Teeth, &GameAssets::Bottom3Teeth,
        &GameAssets::Bottom3Teeth, &GameAssets::Bottom2Teeth, &GameAssets::Bottom1Teeth,
    };
    // Slots 0 to 5 are the top row and 6 to 11 the bottom one; slots 6 and 11, for example, both
    // use Bottom1Teeth.
    if (i < 0 || i >= static_cast<int>(kSlotTables.size())) return nullptr;
    return &(this->*kSlotTables[static_cast<std::size_t>(i)]);
}

engine::Ref<Teeth> GameAssets::GetBaseTeeth(int i) const {
    const auto* table = TeethTable(i);
    if (!table || table->empty()) return {};
    return table->front();
}

engine::Ref<Teeth> GameAssets::GetRandomTeeth(int i) const {
    const auto* table = TeethTable(i);
    if (!table || table->size() < 2) return {};
    // The upper end is excluded and entry 0, the base variant, is left out: a table of 4 draws 1,
    // 2 or 3.
    const int entry = engine::Random::Shared().Range(1, static_cast<int>(table->size()));
    return (*table)[static_cast<std::size_t>(entry)];
}

const std::vector<std::shared_ptr<Skin>>* GameAssets::SkinsOfType(int type) const {
    // The numbers are those saved in selectedSkinType.
    switch (type) {
    case 0:
        return &commonSkins;
    case 1:
        return &rareSkins;
    case 2:
        return &epicSkins;
    default:
        return nullptr;
    }
}

} // namespace Tandor
