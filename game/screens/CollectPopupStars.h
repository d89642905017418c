#pragma once
// The result of a won level rated by its stars: the stars reached and a cross on each lost one,
// and the reward (base + per star, times the money multiplier, times 5) counted up. It exits to
// the key popup.

#include "engine/ui/Image.h"
#include "game/screens/ACollectPopup.h"

#include <vector>

namespace Tandor::Scene::MainScene::UI {

class CollectPopupStars : public ACollectPopup {
public:
    // Scene references, set by the content.
    std::vector<engine::Ref<engine::Image>> m_starsCross; // one per star; the star loop runs over these
    std::vector<engine::Ref<engine::Image>> m_stars;

    // The reward of `starCount` stars, truncated toward zero.
    static std::int32_t Reward(int starCount, float moneyMult);

    void SetStar(int starCount, float moneyMult); // draws the stars and counts the reward up
    void OnStarChanged(int starsCount);           // stars below the count held, the others crossed

    int activeStars() const { return m_activeStars; }

protected:
    void OpenNext() override { OpenWinPopupKey(); }

private:
    engine::Coroutine SetStarCouroutine(int starCount, float moneyMultiplier);

    int m_activeStars = 0;
};

} // namespace Tandor::Scene::MainScene::UI
