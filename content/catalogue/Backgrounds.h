#pragma once
// The level backgrounds: soft gradient walls behind the patient (shader "Background").

#include "engine/graphics/Material.h"

#include <memory>
#include <vector>

namespace content {

// Mint, sky, lilac and peach: a vertical gradient with faint round bubbles, lighter at the top.
std::vector<std::shared_ptr<engine::Material>> MakeBackgroundMaterials();

} // namespace content
