/*
 * Checks the game's static state, which outlives a single test: a root or handler left by one test
 * could otherwise act in the next.
 */
#include "support/game/ExpectNoRunLeft.h"

#include "game/app/ApplicationManager.h"
#include "game/app/GameDatas.h"
#include "game/ui/ASceneManager.h"

#include <gtest/gtest.h>

namespace testing_support {

void ExpectNoRunLeft() {
    using Tandor::ApplicationManager;
    // EXPECT rather than ASSERT, so one call goes on after a failure and reports the other
    // leftovers too.
    EXPECT_FALSE(ApplicationManager::isInitialized());
    EXPECT_TRUE(Tandor::GameDatas::onLoadComplete.Empty());
    EXPECT_TRUE(Tandor::Scene::ASceneManager::onSceneReady.Empty());
    EXPECT_TRUE(ApplicationManager::onCoinsChange.Empty());
    EXPECT_TRUE(ApplicationManager::onDiamondsChange.Empty());
    EXPECT_TRUE(ApplicationManager::onRewardedVideoAvailabilityChange.Empty());
    EXPECT_TRUE(ApplicationManager::onNetworkReachabilityChange.Empty());
    EXPECT_TRUE(ApplicationManager::onUTCTimeUpdated.Empty());
}

} // namespace testing_support
