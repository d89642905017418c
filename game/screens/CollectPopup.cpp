/*
 * Turns a mood ratio into coins and plays the gauge and the coin number up to it together. SetMood
 * hands the coroutine to StartCount; the coroutine announces the final reward, waits, then
 * advances one ratio per frame that drives both the gauge and the partial amount, and ends on the
 * exact values. Amount is the single formula behind the running and the final number. OpenNext
 * chooses the exit from the saved chest-room step.
 */
#include "game/screens/CollectPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/SaturatingCast.h"
#include "game/app/ApplicationManager.h"

#include <cmath>

namespace Tandor::Scene::MainScene::UI {

namespace {

constexpr float kRatedStars = 3; // a full mood is worth three stars

} // namespace

// With 5 coins per star, a base of 10, a multiplier of 2 and a ratio of 0.5, full is 5 * 3 + 10 =
// 25 and the result 2 * (0.5 * 25 * 5) = 125.
float CollectPopup::Amount(float ratio, float moneyMult) {
    const GameConfig::ShopConfig& shop = ApplicationManager::config().shop;
    const float full = static_cast<float>(shop.coinsWinPerStar) * kRatedStars + static_cast<float>(shop.baseCoinsWin);
    return moneyMult * (ratio * full * 5);
}

std::int32_t CollectPopup::Reward(float moodRatio, float moneyMult) {
    return engine::SaturatingCast<std::int32_t>(std::ceil(Amount(moodRatio, moneyMult)));
}

void CollectPopup::SetMood(float moodRatio, float moneyMult) {
    StartCount(SetMoodCouroutine(moodRatio, moneyMult));
}

engine::Coroutine CollectPopup::SetMoodCouroutine(float moodRatio, float moneyMultiplier) {
    float ratio = 0;
    RewardKnown(Reward(moodRatio, moneyMultiplier));
    ShowGauge(0);
    co_await engine::WaitForSeconds{kCountStartDelay};
    // The step is proportional to the target, so a mood of 0.2 takes as long as one of 1. A ratio
    // of zero or less skips the loop and goes straight to the end values.
    while (ratio < moodRatio) {
        ratio += GetTime().deltaTime * moodRatio / kCountSeconds;
        ShowGauge(ratio); // the last step may overshoot
        ShowReward(engine::SaturatingCast<std::int32_t>(std::trunc(Amount(ratio, moneyMultiplier))));
        co_await engine::WaitForNextFrame{};
    }
    ShowGauge(moodRatio);
    EndCount(Reward(moodRatio, moneyMultiplier));
}

void CollectPopup::ShowGauge(float ratio) {
    const GameConfig::UIConfig& ui = ApplicationManager::config().ui;
    if (m_gaugeFill) m_gaugeFill->GetObject().GetTransform().localScale = {ratio, 1, 1};
    if (m_gaugeBackground) m_gaugeBackground->color = ui.progressBarBackgroundGradient.Evaluate(ratio);
    if (m_gaugeLine) m_gaugeLine->color = ui.progressBarLineGradient.Evaluate(ratio);
}

void CollectPopup::OpenNext() {
    GameDatas& datas = ApplicationManager::datas();
    if (datas.chestRoomProgressionStep() < ApplicationManager::config().shop.maxChestRoomSteps) {
        OpenWinPopupKey();
        return;
    }
    datas.chestRoomProgressionStep(0);
    datas.dirty(true);
    datas.SaveDatas(); // written at once: a quit now must not give the chest room twice
    OpenChestRoomPanel();
}

} // namespace Tandor::Scene::MainScene::UI
