#pragma once
// Drives the platform's ad provider from the world's frame: each frame, after the components'
// per-frame steps, the provider the platform holds at that moment gets its Update.

#include "engine/core/Subsystem.h"

namespace engine {

class AdTicker : public Subsystem {
public:
    AdTicker() : Subsystem(SubsystemRank::Ads) {}
    static AdTicker& Of(World& world); // created on first use

    void OnUpdate(World& world) override;
};

} // namespace engine
