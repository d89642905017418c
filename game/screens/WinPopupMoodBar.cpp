/*
 * Shows a mood gauge and plays a coin reward whose amount follows from the mood. Enabling chooses
 * between the due chest and the video offer and hides the badge; SetMood then colours the gauge
 * and passes a worthwhile amount to WinCoin. That starts the badge tweens and a coroutine for the
 * flying coins, whose arrivals update the base class's coin display. No step here adds to the
 * wallet.
 */
#include "game/screens/WinPopupMoodBar.h"

#include "engine/math/SaturatingCast.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/ApplicationManager.h"

#include <string>

namespace Tandor::Scene::MainScene::UI {

void WinPopupMoodBar::OnCreate() {
    AWinChestPopup::OnCreate();
    if (m_coinsImagesSystem)
        m_coinsImagesSystem->onCoinsReachTarget.Add(static_cast<AWinChestPopup*>(this),
                                                    &AWinChestPopup::UpdateCoinsDisplay);
}

void WinPopupMoodBar::OnDestroy() {
    AWinChestPopup::OnDestroy();
    if (m_coinsImagesSystem)
        m_coinsImagesSystem->onCoinsReachTarget.Remove(static_cast<AWinChestPopup*>(this),
                                                       &AWinChestPopup::UpdateCoinsDisplay);
    // Ends the badge's tweens, which would otherwise still target a transform that is going away.
    if (m_goldRewardGO) engine::Tweens::Kill(GetWorld(), &m_goldRewardGO->GetObject().GetTransform());
}

void WinPopupMoodBar::OnEnable() {
    AWinChestPopup::OnEnable();
    // Reaching the configured maximum counts as due, so at exactly that step the delayed continue
    // and the video offer are both dropped.
    const bool chestDue = ApplicationManager::datas().chestRoomProgressionStep() >=
                          ApplicationManager::config().shop.maxChestRoomSteps;
    if (chestDue) {
        HideNoThanksLabel();
        DisplayGoNextButton();
    } else {
        DisplayGoNextButtonWithDelay();
    }
    ShowRewardedOffer(!chestDue);
    SetBadgeScale(0);
}

void WinPopupMoodBar::SetMood(float moodRatio, float moneyMultiplier) {
    if (m_gaugeFill) m_gaugeFill->GetObject().GetTransform().localScale = {moodRatio, 1, 1};
    const GameConfig& config = ApplicationManager::config();
    if (m_gaugeBackground)
        m_gaugeBackground->color = config.ui.progressBarBackgroundGradient.Evaluate(moodRatio);
    if (m_gaugeLine) m_gaugeLine->color = config.ui.progressBarLineGradient.Evaluate(moodRatio);
    const float threeStarWin =
        static_cast<float>(config.shop.coinsWinPerStar) * 3 + static_cast<float>(config.shop.baseCoinsWin);
    // With 10 coins per star and a base of 20, a three-star win is 50; mood 0.5 and multiplier 1
    // then show 5 * 25 = 125. An amount too large for the integer is clamped.
    const auto coins =
        engine::SaturatingCast<std::int32_t>(kRewardFactor * (threeStarWin * moodRatio) * moneyMultiplier);
    if (coins >= 1)
        WinCoin(coins);
    else
        SetBadgeScale(0);
}

void WinPopupMoodBar::WinCoin(std::int32_t coins) {
    if (m_goldRewardText) m_goldRewardText->text = "+" + std::to_string(coins);
    // Also kills the tweens of an earlier call, so that two sets never pull on the same scale.
    SetBadgeScale(0);
    if (m_goldRewardGO) {
        engine::World& world = GetWorld();
        engine::Transform& badge = m_goldRewardGO->GetObject().GetTransform();
        engine::DOScale(world, badge, kBadgeScale, kBadgeGrow).SetEase(engine::Ease::OutBack);
        // Both tweens are created together: growth ends at 1 s, the shrink starts at 1.5 s and
        // ends at 2.5 s. The coins leave at 1 s, when the badge is at full size.
        engine::DOScale(world, badge, 0.f, kBadgeShrink).SetDelay(kBadgeStay);
    }
    StartCoroutine(CoinsParticleCoroutine(coins));
}

engine::Coroutine WinPopupMoodBar::CoinsParticleCoroutine(std::int32_t coins) {
    co_await engine::WaitForSeconds{kCoinsDelay};
    if (!m_coinsImagesSystem) co_return;
    m_coinsImagesSystem->count(coins);
    m_coinsImagesSystem->Play();
}

void WinPopupMoodBar::SetBadgeScale(float scale) {
    if (!m_goldRewardGO) return;
    engine::Transform& badge = m_goldRewardGO->GetObject().GetTransform();
    // Killed before the scale is written, or a running tween would overwrite it on its next
    // update.
    engine::Tweens::Kill(GetWorld(), &badge);
    badge.localScale = glm::vec3(scale);
}

} // namespace Tandor::Scene::MainScene::UI
