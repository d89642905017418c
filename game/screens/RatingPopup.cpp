/*
 * Asks two questions in turn and passes each answer to the RateAlertDisplay on the same object.
 * OnEnable puts the like question up, OpenRatePanel swaps it for the rating question and starts
 * the star loop in m_seq. The handlers do not close the popup themselves; Close falls back to the
 * base class if the object is still active after the answer.
 */
#include "game/screens/RatingPopup.h"

#include "engine/services/RateAlertDisplay.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/ApplicationManager.h"

namespace Tandor::Scene::MainScene::UI {

namespace {

constexpr float kElasticAmplitude = 1.3f;

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// ---- lifetime ------------------------------------------------------------------------------------

void RatingPopup::OnStart() {
    if (m_yesLikeButton) m_yesLikeButton->onClick.Add(this, &RatingPopup::OpenRatePanel);
    if (m_noLikeButton) m_noLikeButton->onClick.Add(this, &RatingPopup::NoLike);
    if (m_yesRateButton) m_yesRateButton->onClick.Add(this, &RatingPopup::YesRateButtonPressed);
    if (m_noRateButton) m_noRateButton->onClick.Add(this, &RatingPopup::NoRate);
    // The stars below the top layout that are switched on, though the rate layout is hidden now.
    if (m_topLayout)
        for (engine::Image* star : m_topLayout->GetComponentsInChildren<engine::Image>(true))
            if (star->GetObject().ActiveSelf() && star->Enabled()) m_stars.emplace_back(star);
}

void RatingPopup::OnDestroy() {
    if (m_yesLikeButton) m_yesLikeButton->onClick.Remove(this, &RatingPopup::OpenRatePanel);
    if (m_noLikeButton) m_noLikeButton->onClick.Remove(this, &RatingPopup::NoLike);
    if (m_yesRateButton) m_yesRateButton->onClick.Remove(this, &RatingPopup::YesRateButtonPressed);
    if (m_noRateButton) m_noRateButton->onClick.Remove(this, &RatingPopup::NoRate);
    // Passes false where StopStars passes true: the loop is dropped without completing it on stars
    // that may be going away as well.
    m_seq.Kill(false); // its tweens reach into this popup's stars
}

void RatingPopup::OnEnable() {
    // Announced to the UI manager, so that the back key reaches this popup and not the page below.
    AUIPopup::OnEnable();
    Show(m_likeLayout, true);
    Show(m_rateLayout, false);
    if (m_likeParticles) {
        m_likeParticles->GetObject().SetActive(true);
        m_likeParticles->Play();
    }
}

void RatingPopup::OnDisable() {
    StopStars();
    AUIPopup::OnDisable();
}

// ---- the two questions ---------------------------------------------------------------------------

void RatingPopup::OpenRatePanel() {
    Show(m_likeLayout, false);
    Show(m_rateLayout, true);
    if (m_likeParticles) m_likeParticles->Stop();
    // Ends a loop that is still running, so that a second call does not leave two sequences
    // scaling the same stars.
    StopStars();
    engine::World& world = GetWorld();
    m_seq = engine::Tweens::CreateSequence(world);
    float at = 0;
    for (const engine::Ref<engine::Image>& star : m_stars) {
        if (star) {
            engine::Transform& transform = star->GetObject().GetTransform();
            // Each star starts kStarStagger after the one before and overlaps it. Star 0 shrinks
            // from 0 to 0.1 s and grows until 1.6 s, star 1 shrinks from 0.05 to 0.15 s and grows
            // until 1.65 s.
            m_seq.Insert(at, engine::DOScale(world, transform, 0.f, kStarShrink));
            m_seq.Insert(at + kStarShrink, engine::DOScale(world, transform, 1.f, kStarGrow)
                                               .SetEase(engine::Ease::OutElastic, kElasticAmplitude));
        }
        // Advances for a missing star too, so the others keep their places in the rhythm.
        at += kStarStagger;
    }
    m_seq.AppendInterval(kStarPause);
    m_seq.SetLoops(-1);
}

// Also runs from OnDisable when the rating question was never opened, and then finds an m_seq
// without tweens.
void RatingPopup::StopStars() {
    m_seq.Kill(true);
    m_seq = {};
}

// The count is raised and saved before the adapter is told, so it is stored whatever that call
// leads to, and also when there is no adapter.
void RatingPopup::YesRateButtonPressed() {
    GameDatas& datas = ApplicationManager::datas();
    datas.rateboxShown(datas.rateboxShown() + 1);
    ApplicationManager::SaveGameDatas();
    if (engine::RateAlertDisplay* adapter = Adapter()) adapter->Positive();
}

void RatingPopup::NoLike() {
    if (engine::RateAlertDisplay* adapter = Adapter()) adapter->Negative();
}

void RatingPopup::NoRate() {
    if (engine::RateAlertDisplay* adapter = Adapter()) adapter->Neutral();
}

// ---- the back key --------------------------------------------------------------------------------

void RatingPopup::OnBackAction() {
    // The like layout is tested first and wins if both are active; with neither active no answer
    // is given.
    if (m_likeLayout && m_likeLayout->ActiveSelf())
        NoLike();
    else if (m_rateLayout && m_rateLayout->ActiveSelf())
        NoRate();
}

void RatingPopup::Close() {
    // The answer may already have hidden this object through the adapter, hence the test before
    // the base class closes it.
    OnBackAction();
    // Without an adapter (or with neither layout) nothing answered: the popup still goes away.
    if (GetObject().ActiveSelf()) AUIPopup::Close();
}

engine::RateAlertDisplay* RatingPopup::Adapter() const {
    return GetObject().GetComponent<engine::RateAlertDisplay>();
}

} // namespace Tandor::Scene::MainScene::UI
