#include "game/gameplay/Level.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/Activity.h"
#include "game/gameplay/GameAssets.h"
#include "game/gameplay/Teeth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace Tandor {

namespace {

constexpr int kSlotCount = 12;
constexpr std::size_t kActivitiesPerLevel = 3;
constexpr float kMostTeethPerActivity = 6;

// The slot lists of the five activities, in activity order: cleaning, filling, cutting, removal, engraving.
using SlotLists = std::array<std::vector<int>, 5>;

std::size_t ListOf(Activity activity) {
    return static_cast<std::size_t>(activity) - 1;
}
constexpr unsigned Bit(Activity activity) {
    return 1u << static_cast<unsigned>(activity);
}

struct CountRule {
    int fewest;       // teeth at least
    float divisor;    // the count reaches nearest(level / divisor)
    unsigned exclude; // Bit() of the lists a slot of this activity must not be in
};

// In activity order, like SlotLists.
constexpr std::array<CountRule, 5> kRules{{
    {2, 5.f, Bit(Activity::Cleaning) | Bit(Activity::Removing)},
    {2, 7.f, Bit(Activity::Repairing) | Bit(Activity::Cutting) | Bit(Activity::Removing)},
    {2, 10.f, Bit(Activity::Repairing) | Bit(Activity::Cutting) | Bit(Activity::Engraving)},
    {1, 7.f, Bit(Activity::Cleaning) | Bit(Activity::Removing) | Bit(Activity::Repairing)},
    {1, 10.f, Bit(Activity::Engraving) | Bit(Activity::Cutting)},
}};

int Draw(int lo, int hi) {
    return engine::Random::Shared().Range(lo, hi);
}

bool Contains(const std::vector<int>& list, int slot) {
    return std::find(list.begin(), list.end(), slot) != list.end();
}

bool Excluded(const SlotLists& lists, unsigned exclude, int slot) {
    for (std::size_t i = 0; i < lists.size(); ++i)
        if ((exclude & Bit(static_cast<Activity>(i + 1))) && Contains(lists[i], slot)) return true;
    return false;
}

// Three distinct activities in the order drawn.
std::vector<Activity> DrawActivities() {
    std::vector<Activity> drawn;
    while (drawn.size() < kActivitiesPerLevel) {
        const auto activity = static_cast<Activity>(
            Draw(static_cast<int>(Activity::Cleaning), static_cast<int>(Activity::End)));
        if (std::find(drawn.begin(), drawn.end(), activity) == drawn.end()) drawn.push_back(activity);
    }
    return drawn;
}

int DrawCount(const CountRule& rule, int level) {
    // nearest() sends halves to the even neighbour, which nearbyint does in the default rounding mode.
    const float x = static_cast<float>(level);
    const int hi = static_cast<int>(std::min(std::nearbyint(x / rule.divisor), kMostTeethPerActivity)) + 1;
    // An empty range (the lowest level indices) gives the fewest teeth, so the level still has real work.
    if (hi <= rule.fewest) return rule.fewest;
    return Draw(rule.fewest, hi);
}

void DrawSlots(SlotLists& lists, Activity activity, int level) {
    const CountRule& rule = kRules[ListOf(activity)];
    const int count = DrawCount(rule, level);
    const auto isFree = [&](int slot) { return !Excluded(lists, rule.exclude, slot); };
    for (int drawn = 0; drawn < count; ++drawn) {
        bool anyFree = false;
        for (int slot = 0; slot < kSlotCount && !anyFree; ++slot)
            anyFree = isFree(slot);
        if (!anyFree) return; // every slot is taken by an excluded list: this one stays short
        int slot = Draw(0, kSlotCount);
        while (!isFree(slot))
            slot = Draw(0, kSlotCount);
        lists[ListOf(activity)].push_back(slot);
    }
}

struct Work {
    bool (Teeth::*has)() const;
    const char* name;
};
constexpr Work kFilling{&Teeth::HaveRepairing, "filling"};
constexpr Work kCutting{&Teeth::HaveCutting, "cutting"};

// The tables (and work) already warned about in one generation.
using Warnings = std::vector<std::pair<const std::vector<engine::Ref<Teeth>>*, const Work*>>;

// A variant of the slot's table drawn until it has `work`; the base variant when no entry has it.
engine::Ref<Teeth> DrawVariant(const GameAssets& assets, int slot, const Work& work, Warnings& warned) {
    const auto& table = *assets.TeethTable(slot);
    const auto hasWork = [&](const engine::Ref<Teeth>& variant) {
        return variant && ((*variant).*work.has)();
    };
    if (table.size() < 2 || std::none_of(table.begin() + 1, table.end(), hasWork)) {
        const std::pair key{&table, &work};
        if (std::find(warned.begin(), warned.end(), key) == warned.end()) {
            warned.push_back(key);
            const int mirror = slot < 6 ? 5 - slot : 17 - slot;
            engine::Log::Warning("generated level: the tooth table of slots " +
                                 std::to_string(std::min(slot, mirror)) + " and " +
                                 std::to_string(std::max(slot, mirror)) + " has no " + work.name +
                                 " variant; its base tooth is used");
        }
        return assets.GetBaseTeeth(slot);
    }
    engine::Ref<Teeth> variant = assets.GetRandomTeeth(slot);
    while (!hasWork(variant))
        variant = assets.GetRandomTeeth(slot);
    return variant;
}

} // namespace

bool Level::AnyTooth(bool (Teeth::*work)() const) const {
    return std::any_of(teeth.begin(), teeth.end(),
                       [&](const engine::Ref<Teeth>& t) { return t && ((*t).*work)(); });
}

bool Level::useCleaning() const {
    return AnyTooth(&Teeth::HaveCleaning);
}
bool Level::useRepairing() const {
    return AnyTooth(&Teeth::HaveRepairing);
}
bool Level::useCutting() const {
    return AnyTooth(&Teeth::HaveCutting);
}
bool Level::useRemoving() const {
    return AnyTooth(&Teeth::HaveRemoving);
}
bool Level::useEngraving() const {
    return AnyTooth(&Teeth::HaveEngraving);
}

Level& Level::GenerateRandom(engine::World& world, int level) {
    const GameAssets& assets = ApplicationManager::assets();
    isRandomLevel = true;
    SlotLists lists;
    for (const Activity activity : DrawActivities())
        DrawSlots(lists, activity, level);
    const auto in = [&](Activity activity, int slot) { return Contains(lists[ListOf(activity)], slot); };

    const auto& patterns = assets.EngravingTextures;
    if (patterns.empty() && !lists[ListOf(Activity::Engraving)].empty())
        engine::Log::Warning("generated level: no engraving patterns; its engraving teeth get none");

    Warnings warned;
    teeth.assign(kSlotCount, {});
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const engine::Ref<Teeth> variant =
            in(Activity::Repairing, slot) ? DrawVariant(assets, slot, kFilling, warned)
            : in(Activity::Cutting, slot) ? DrawVariant(assets, slot, kCutting, warned)
                                          : assets.GetBaseTeeth(slot);
        if (!variant) {
            engine::Log::Warning("generated level: no tooth for slot " + std::to_string(slot) +
                                 "; it stays empty");
            continue;
        }
        // Not started yet (that happens at the next frame), so the tooth sets itself up with these flags.
        Teeth& tooth = *world.Instantiate(variant->GetObject()).GetComponent<Teeth>();
        tooth.HaveCleaning(in(Activity::Cleaning, slot));
        tooth.HaveRemoving(in(Activity::Removing, slot));
        if (in(Activity::Engraving, slot) && !patterns.empty())
            tooth.SetEngraveTexture(
                patterns[static_cast<std::size_t>(Draw(0, static_cast<int>(patterns.size())))]);
        teeth[static_cast<std::size_t>(slot)] = &tooth;
    }
    return *this;
}

} // namespace Tandor
