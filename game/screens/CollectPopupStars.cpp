/*
 * Computes the reward for a number of stars, draws held and lost stars, and counts the coins up.
 * SetStar hands the coroutine to StartCount; the coroutine announces the final reward before its
 * delay, then switches the stars and raises the number frame by frame until EndCount gets the
 * exact target. The star drawing finishes running tweens before it sets new scales, so it can be
 * called again while an earlier animation still plays.
 */
#include "game/screens/CollectPopupStars.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/SaturatingCast.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/app/ApplicationManager.h"

#include <cmath>

namespace Tandor::Scene::MainScene::UI {

namespace {

constexpr float kLostStarScale = 0.8f;
constexpr float kCrossStartScale = 0.2f;
constexpr float kCrossScale = 1.1f;
constexpr float kStarSeconds = 1.5f;
constexpr float kStarFadeSeconds = 1;

} // namespace

// Two stars at 5 coins each on a base of 10 give 20; a multiplier of 1.5 makes that 1.5 * 20 * 5 =
// 150.
std::int32_t CollectPopupStars::Reward(int starCount, float moneyMult) {
    const GameConfig::ShopConfig& shop = ApplicationManager::config().shop;
    // A negative count becomes zero before the unsigned conversion, which would otherwise wrap it
    // to a huge number.
    const std::uint64_t stars = starCount > 0 ? static_cast<std::uint64_t>(starCount) : 0;
    const float amount = static_cast<float>(shop.baseCoinsWin + shop.coinsWinPerStar * stars);
    return engine::SaturatingCast<std::int32_t>(std::trunc(moneyMult * amount * 5));
}

void CollectPopupStars::SetStar(int starCount, float moneyMult) {
    StartCount(SetStarCouroutine(starCount, moneyMult));
}

engine::Coroutine CollectPopupStars::SetStarCouroutine(int starCount, float moneyMultiplier) {
    float counted = 0;
    const std::int32_t target = Reward(starCount, moneyMultiplier);
    RewardKnown(target);
    co_await engine::WaitForSeconds{kCountStartDelay};
    OnStarChanged(starCount);
    const auto total = static_cast<float>(target);
    // A target of zero skips the loop. The last step may pass the total, which EndCount then
    // replaces with the target.
    while (counted < total) {
        counted += GetTime().deltaTime * total / kCountSeconds;
        ShowReward(engine::SaturatingCast<std::int32_t>(std::trunc(counted)));
        co_await engine::WaitForNextFrame{};
    }
    EndCount(target);
}

void CollectPopupStars::OnStarChanged(int starsCount) {
    m_activeStars = starsCount;
    engine::World& world = GetWorld();
    for (std::size_t i = 0; i < m_starsCross.size(); ++i) {
        engine::Image* cross = m_starsCross[i].Get();
        // Content may hold fewer stars than crosses.
        engine::Image* star = i < m_stars.size() ? m_stars[i].Get() : nullptr;
        // The scale tween is tied to the transform and the fade to the image, so each is completed
        // under its own key.
        if (star) {
            engine::Tweens::Complete(world, &star->GetObject().GetTransform());
            engine::Tweens::Complete(world, star);
        }
        if (static_cast<int>(i) < starsCount) {
            if (star) {
                star->GetObject().GetTransform().localScale = glm::vec3(1);
                engine::DOFade(world, *star, 1, kStarFadeSeconds);
            }
            if (cross) {
                engine::Tweens::Complete(world, &cross->GetObject().GetTransform());
                // The small scale is where the cross starts growing if this star is lost later.
                cross->GetObject().GetTransform().localScale = glm::vec3(kCrossStartScale);
                cross->GetObject().SetActive(false);
            }
            continue;
        }
        if (star)
            engine::DOScale(world, star->GetObject().GetTransform(), kLostStarScale, kStarSeconds)
                .SetEase(engine::Ease::OutElastic);
        if (cross) {
            cross->GetObject().SetActive(true);
            engine::Tweens::Complete(world, &cross->GetObject().GetTransform());
            engine::DOScale(world, cross->GetObject().GetTransform(), kCrossScale, kStarSeconds)
                .SetEase(engine::Ease::OutElastic);
        }
    }
}

} // namespace Tandor::Scene::MainScene::UI
