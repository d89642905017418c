#pragma once
// The key popup's variant that shows the patient's mood: a gauge coloured along the configured
// gradients and a "+coins" badge whose coins fly into the counter (shown only: the win has paid
// them). With the chest room due, the due chest replaces the video offer and continue is usable
// at once.

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/AWinChestPopup.h"
#include "game/screens/CoinsImagesMovement.h"

#include <cstdint>

namespace Tandor::Scene::MainScene::UI {

class WinPopupMoodBar : public AWinChestPopup {
public:
    static constexpr float kBadgeScale = 2;
    static constexpr float kBadgeGrow = 1;    // seconds of the badge's pop in
    static constexpr float kBadgeStay = 1.5f; // seconds before it shrinks away
    static constexpr float kBadgeShrink = 1;  // seconds of that
    static constexpr float kCoinsDelay = 1;   // seconds before the coins fly
    static constexpr float kRewardFactor = 5; // coins shown per coin of a three-star win at full mood

    // Scene references, set by the content; a missing one is skipped.
    engine::Ref<engine::RectTransform> m_goldRewardGO; // the badge
    engine::Ref<engine::Text> m_goldRewardText;
    engine::Ref<CoinsImagesMovement> m_coinsImagesSystem;
    engine::Ref<engine::RectTransform> m_gaugeFill; // horizontal scale: the mood ratio
    engine::Ref<engine::Image> m_gaugeLine;
    engine::Ref<engine::Image> m_gaugeBackground;

    // Draws the mood ratio (0..1) and shows the coins it is worth, times `moneyMultiplier`.
    void SetMood(float moodRatio, float moneyMultiplier);
    void WinCoin(std::int32_t coins); // the badge pops in, shows "+coins", and the coins fly

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Coroutine CoinsParticleCoroutine(std::int32_t coins);
    void SetBadgeScale(float scale);
};

} // namespace Tandor::Scene::MainScene::UI
