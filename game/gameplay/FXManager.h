#pragma once
// The scene's effects: the coin burst of collected earnings. One per scene (a second one destroys
// its object at creation).

#include "engine/core/Singleton.h"
#include "engine/particles/ParticleSystem.h"

namespace Tandor {

class FXManager : public Singleton<FXManager> {
public:
    engine::Ref<engine::ParticleSystem> m_moneyPS; // flying coins, set in the scene

    // Plays the coin burst, twice as dense and fired twice after a rewarded video.
    void PlayMoney(bool isRewarded);
};

} // namespace Tandor
