#pragma once
// The result of a won level rated by the patient's mood: a gauge that fills to the mood ratio and
// the reward of three stars scaled by it (rounded up), counted up. It exits to the key popup, or,
// once the chest-room keys are complete, starts them again (saved at once) and opens the chest room.

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ACollectPopup.h"

namespace Tandor::Scene::MainScene::UI {

class CollectPopup : public ACollectPopup {
public:
    // Scene references, set by the content.
    engine::Ref<engine::RectTransform> m_gaugeFill; // its horizontal scale is the mood ratio
    engine::Ref<engine::Image> m_gaugeLine;
    engine::Ref<engine::Image> m_gaugeBackground;

    // The reward at mood ratio `moodRatio`, rounded up.
    static std::int32_t Reward(float moodRatio, float moneyMult);

    void SetMood(float moodRatio, float moneyMult); // fills the gauge and counts the reward up

protected:
    void OpenNext() override;

private:
    engine::Coroutine SetMoodCouroutine(float moodRatio, float moneyMultiplier);
    void ShowGauge(float ratio);
    static float Amount(float ratio, float moneyMult); // the reward at `ratio`, unrounded
};

} // namespace Tandor::Scene::MainScene::UI
