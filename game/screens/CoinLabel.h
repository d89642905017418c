#pragma once
// The coin label of the menu and the HUD: the saved balance in short notation, with a bounce.

#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

namespace Tandor::Scene::MainScene::UI {

// Writes the player's balance (4 significant digits, 3 decimals) into `label` and starts a new
// bounce of its scale: 0.85, 1.1, then 1, 0.1 s each. A bounce still running is left alone.
engine::Sequence ShowCoinBalance(engine::Text& label);

} // namespace Tandor::Scene::MainScene::UI
