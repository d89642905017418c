#include "content/catalogue/AuthoredLevels.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/gameplay/GameAssets.h"
#include "game/gameplay/Teeth.h"

#include <string>

namespace content {

namespace {

constexpr int kSlots = 12; // 0..5 the upper row, 6..11 the lower, both from the player's left

enum Work : unsigned { kClean = 1, kFill = 2, kCut = 4, kRemove = 8, kEngrave = 16 };

struct ToothWork {
    int slot;
    unsigned work;
    int variant = 0; // which filling or cutting variant of the slot's table; which engraving pattern
};

// Slot 2 and 3 are the two upper front teeth, 8 and 9 the lower ones.
std::vector<std::vector<ToothWork>> Designs() {
    return {
        {{2, kClean}, {3, kClean}},                                             // 1: brush two front teeth
        {{2, kFill, 0}, {9, kFill, 1}},                                         // 2: fill two cavities
        {{3, kCut, 0}, {8, kCut, 1}},                                           // 3: cut two long teeth back
        {{4, kRemove}},                                                         // 4: pull one tooth
        {{2, kEngrave, 0}, {3, kEngrave, 1}},                                   // 5: engrave two front teeth
        {{1, kClean}, {2, kClean}, {3, kClean}, {8, kFill, 0}, {10, kFill, 1}}, // 6: clean and fill
        {{7, kRemove}, {2, kClean}, {3, kClean}, {4, kCut, 0}, {9, kCut, 1}},   // 7: three at once
    };
}

// The variant-th entry (wrapping) of the slot's table from entry 1 on that has the work.
engine::Ref<Tandor::Teeth> VariantWith(const Tandor::GameAssets& assets, int slot,
                                       bool (Tandor::Teeth::*has)() const, int variant) {
    std::vector<engine::Ref<Tandor::Teeth>> matching;
    if (const auto* table = assets.TeethTable(slot))
        for (std::size_t i = 1; i < table->size(); ++i)
            if ((*table)[i] && ((*(*table)[i]).*has)()) matching.push_back((*table)[i]);
    if (matching.empty()) {
        engine::Log::Warning("authored level: the table of slot " + std::to_string(slot) +
                             " has no variant for its work; the base tooth is used");
        return assets.GetBaseTeeth(slot);
    }
    return matching[static_cast<std::size_t>(variant) % matching.size()];
}

engine::Ref<Tandor::Teeth> MakeTooth(engine::World& world, const Tandor::GameAssets& assets,
                                     const ToothWork& tooth) {
    const engine::Ref<Tandor::Teeth> variant =
        (tooth.work & kFill)  ? VariantWith(assets, tooth.slot, &Tandor::Teeth::HaveRepairing, tooth.variant)
        : (tooth.work & kCut) ? VariantWith(assets, tooth.slot, &Tandor::Teeth::HaveCutting, tooth.variant)
                              : assets.GetBaseTeeth(tooth.slot);
    if (!variant || !(tooth.work & (kClean | kRemove | kEngrave))) return variant;
    // Flags live on the template, which the tables share: this level gets a copy of its own.
    auto& own = *world.InstantiatePrefab(variant->GetObject()).GetComponent<Tandor::Teeth>();
    own.HaveCleaning((tooth.work & kClean) != 0);
    own.HaveRemoving((tooth.work & kRemove) != 0);
    if ((tooth.work & kEngrave) && !assets.EngravingTextures.empty())
        own.SetEngraveTexture(assets.EngravingTextures[static_cast<std::size_t>(tooth.variant) %
                                                       assets.EngravingTextures.size()]);
    return &own;
}

} // namespace

std::vector<std::shared_ptr<Tandor::Level>>
MakeAuthoredLevels(engine::World& world, const Tandor::GameAssets& assets,
                   const std::vector<std::shared_ptr<engine::Material>>& backgrounds) {
    std::vector<std::shared_ptr<Tandor::Level>> levels;
    for (const auto& design : Designs()) {
        auto level = std::make_shared<Tandor::Level>();
        level->m_backgroundMaterial = backgrounds[levels.size() % backgrounds.size()];
        for (int slot = 0; slot < kSlots; ++slot)
            level->teeth.push_back(assets.GetBaseTeeth(slot));
        for (const ToothWork& tooth : design)
            level->teeth[static_cast<std::size_t>(tooth.slot)] = MakeTooth(world, assets, tooth);
        levels.push_back(std::move(level));
    }
    return levels;
}

} // namespace content
