/*
 * Prices skins from the tuning values and manages the optional subscription to remote settings. A
 * service that was hooked must outlive this object, because the destructor unsubscribes through
 * the stored pointer.
 */
#include "game/app/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/math/SaturatingCast.h"

#include <cmath>

namespace Tandor {

GameConfig::GameConfig(const GameConfig& other)
    : application(other.application), ads(other.ads), game(other.game), shop(other.shop), ui(other.ui) {}

GameConfig::~GameConfig() {
    if (m_remoteSettings) m_remoteSettings->updated.Remove(this, &GameConfig::OnRemoteSettingsUpdate);
}

void GameConfig::Inititialize(engine::RemoteSettings& remoteSettings) {
    // A second call does nothing, so there is one subscription for the destructor to remove.
    if (!application.enableRemoteSettings || m_remoteSettings) return;
    m_remoteSettings = &remoteSettings;
    remoteSettings.updated.Add(this, &GameConfig::OnRemoteSettingsUpdate);
}

void GameConfig::OnRemoteSettingsUpdate() {
    engine::Log::Info("GameConfig - OnRemoteSettingsUpdate()");
}

std::uint64_t GameConfig::GetItemPrice(int itemID) const {
    const float growth =
        std::pow(static_cast<float>(shop.skinPriceGrowthMultiplier), static_cast<float>(itemID));
    // With the defaults, item 3 costs 8 x 130 = 1040 and item 4 reaches the cap, 16 x 130 = 2080.
    const float price = growth * static_cast<float>(shop.skinBasePrice);
    const auto truncated = engine::SaturatingCast<std::uint64_t>(price);
    return truncated > shop.skineMaxPrice ? shop.skineMaxPrice : truncated;
}

} // namespace Tandor
