#pragma once
// The patient skins: nine T-shirt prints per rarity, each with its preview. Commons are
// tone-on-tone patterns in light greys that take the patient's T-shirt colour (their previews show
// them in a colour of their own); rares are full-colour prints with a light gloss; epics are the
// shiniest, with gold, glitter and a strong sheen.

#include "game/gameplay/Skin.h"

#include <memory>
#include <vector>

namespace content {

std::vector<std::shared_ptr<Tandor::Skin>> MakeSkins(Tandor::Skin::Rarity rarity);

} // namespace content
