#pragma once
// The game's state as one JSON object, for the driver's "dump": the frame and time, the screens
// (current panel, open popup, the texts and buttons shown), the level run (state, activity, last
// progress, stars, mood, teeth, tool), the player's level and coins, and every member of the saved
// record and of the preferences.

#include "main/automation/LevelWatch.h"

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace dentist::automation {

nlohmann::ordered_json DumpState(engine::World& world, const LevelWatch& watch);

} // namespace dentist::automation
