#pragma once
// The window of the rate-the-app prompt: it asks whether the player likes the game and, on yes,
// asks for a rating while its stars pop in a loop. Every showing starts on the first question. The
// answers go to the prompt through the alert display on the same object: no is a no for good, not
// now (and the back key on the rating question) asks again later, rate counts the accepted prompt.
// The back key answers like the no of the question shown, so the popup never stays in the way.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/ui/AUIPopup.h"
#include "game/ui/PushButton.h"

#include <vector>

namespace engine {
class RateAlertDisplay;
} // namespace engine

namespace Tandor::Scene::MainScene::UI {

class RatingPopup : public ::Tandor::UI::AUIPopup {
public:
    static constexpr float kStarStagger = 0.05f; // seconds between two stars
    static constexpr float kStarShrink = 0.1f;   // seconds to scale a star to zero
    static constexpr float kStarGrow = 1.5f;     // seconds of its elastic scale back to one
    static constexpr float kStarPause = 1;       // seconds between two rounds

    // Scene references, set by the content; a missing one is skipped.
    engine::Ref<engine::Object> m_likeLayout;
    engine::Ref<::Tandor::UI::PushButton> m_yesLikeButton;
    engine::Ref<::Tandor::UI::PushButton> m_noLikeButton;
    engine::Ref<engine::ParticleSystem> m_likeParticles;
    engine::Ref<engine::Object> m_topLayout; // the stars, found below it at the first frame
    engine::Ref<engine::Object> m_rateLayout;
    engine::Ref<::Tandor::UI::PushButton> m_yesRateButton;
    engine::Ref<::Tandor::UI::PushButton> m_noRateButton;

    bool IsClosable() const override { return true; } // the back key reaches Close()
    void Close() override;                            // the back key's answer: OnBackAction()

    void OpenRatePanel();        // the rating question, its stars looping
    void YesRateButtonPressed(); // counts the accepted prompt, then rates
    void OnBackAction();         // like layout: no for good; rate layout: later

    const std::vector<engine::Ref<engine::Image>>& stars() const { return m_stars; }
    bool StarsPlaying() const { return m_seq.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::RateAlertDisplay* Adapter() const;
    void NoLike();
    void NoRate();
    void StopStars(); // completed and discarded

    std::vector<engine::Ref<engine::Image>> m_stars;
    engine::Sequence m_seq;
};

} // namespace Tandor::Scene::MainScene::UI
