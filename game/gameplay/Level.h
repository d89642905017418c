#pragma once
// One level: a background and a row of twelve teeth. An authored level holds tooth templates that the
// loader instantiates; the one random-level record holds the scene instances of its last
// GenerateRandom, which the loader places and later destroys.
//
// GenerateRandom(L) draws three distinct activities, then for each, in the order drawn, a tooth count
// growing with L (capped at 6) and that many slots, each slot redrawn while it sits in a list the
// activity excludes (cleaning/removal, filling/removal, filling/cutting and cutting/engraving never
// share a slot). Each slot then gets a filling variant, a cutting variant or its base variant, with
// its cleaning, removal and engraving work set before its first frame. All draws come from
// engine::Random::Shared() in a fixed order, so a seeded run is reproducible. Where the rules alone
// leave it open:
// - a list whose every slot is excluded stops short (checked before each slot draw), so high level
//   indices terminate; the activity may then end with fewer teeth than drawn, in a rare mouth none;
// - a count draw whose upper end does not exceed its minimum (low level indices) gives the minimum,
//   2 teeth (1 for removing and engraving), so an early generated level still has real work;
// - a table with no variant carrying the wanted work gives its base variant instead of redrawing
//   forever, with one warning per table and work in that generation.

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class World;
} // namespace engine

namespace Tandor {

class Teeth;

class Level {
public:
    std::shared_ptr<engine::Material> m_backgroundMaterial; // the scene background while loaded
    std::vector<engine::Ref<Teeth>> teeth; // authored: templates (prefabs); random record: scene instances
    bool isRandomLevel = false;

    const std::shared_ptr<engine::Material>& BackgroundMaterial() const { return m_backgroundMaterial; }
    // True as soon as one tooth has that work; false for no teeth.
    bool useCleaning() const;
    bool useRepairing() const;
    bool useCutting() const;
    bool useRemoving() const;
    bool useEngraving() const;

    // Refills this record with 12 new scene instances for level index `level` (not parented) and
    // returns it. The instances are created in `world`'s active scene.
    Level& GenerateRandom(engine::World& world, int level);

private:
    bool AnyTooth(bool (Teeth::*work)() const) const;
};

} // namespace Tandor
