/*
 * Plays the coin effect, denser after a rewarded video.
 */
#include "game/gameplay/FXManager.h"

namespace Tandor {

void FXManager::PlayMoney(bool isRewarded) {
    if (!m_moneyPS) return;
    using Burst = engine::ParticleSystem::Burst;
    // The list is replaced at every call, so a plain payout after a rewarded one returns to the
    // single burst.
    auto& bursts = m_moneyPS->definition.bursts;
    if (isRewarded)
        bursts = {Burst{.time = 0, .count = 20, .cycles = 8, .interval = 0.05f},
                  Burst{.time = 0.25f, .count = 20, .cycles = 8, .interval = 0.05f}};
    else
        bursts = {Burst{.time = 0, .count = 10, .cycles = 8, .interval = 0.05f}};
    m_moneyPS->Play();
}

} // namespace Tandor
