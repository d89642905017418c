#pragma once
// The asset catalogue: the audio mixer and the skins of each rarity. Authored by the content code
// and owned by the application root for the life of the process.

#include "engine/audio/AudioMixer.h"
#include "game/gameplay/Skin.h"

#include <memory>
#include <vector>

namespace Tandor {

class GameAssets {
public:
    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::vector<std::shared_ptr<Skin>> commonSkins;
    std::vector<std::shared_ptr<Skin>> rareSkins;
    std::vector<std::shared_ptr<Skin>> epicSkins;

    // The skin array of a rarity value; nullptr for a value that addresses nothing.
    const std::vector<std::shared_ptr<Skin>>* SkinsOfType(int type) const;
};

} // namespace Tandor
