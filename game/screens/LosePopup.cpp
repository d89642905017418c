/*
 * Takes the chest-room steps away when a level is lost and gives them back for a rewarded video.
 * OnEnable picks the layout and stores the zero; Restart and a granted video both lead to Close,
 * and OnClose does the shared leaving work. m_revived carries the outcome from the video's answer
 * to OnClose, so it has to be set before Close is called. m_restartReveal holds the timed
 * unlocking of the restart button and is killed when the popup is disabled or destroyed.
 */
#include "game/screens/LosePopup.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/app/ApplicationManager.h"
#include "game/app/ads/AdsManagement.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/MainPanel.h"
#include "game/ui/MainSceneManager.h"
#include "game/ui/MainSceneUIManager.h"

namespace Tandor::Scene::MainScene::UI {

namespace {

constexpr float kRestartRevealedAlpha = 0.5f;

// Null when there is no current scene manager or it is of another class, so the caller tests the
// result.
MainSceneManager* SceneManager() {
    return dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
}

void SetAlpha(engine::Text* text, float alpha) {
    if (text) text->color.a = alpha;
}

} // namespace

MainSceneUIManager* LosePopup::UIManager() const {
    return dynamic_cast<MainSceneUIManager*>(AClosablePopup::UIManager());
}

// ---- lifetime ------------------------------------------------------------------------------------

void LosePopup::OnCreate() {
    AClosablePopup::OnCreate();
    if (m_continueButton) m_continueButton->onClick.Add(this, &LosePopup::Continue);
    if (m_restartButton) m_restartButton->onClick.Add(this, &LosePopup::Restart);
}

void LosePopup::OnDestroy() {
    AClosablePopup::OnDestroy();
    if (m_continueButton) m_continueButton->onClick.Remove(this, &LosePopup::Continue);
    if (m_restartButton) m_restartButton->onClick.Remove(this, &LosePopup::Restart);
    m_restartReveal.Kill(); // its last step calls back into this popup
}

void LosePopup::OnEnable() {
    AClosablePopup::OnEnable();
    // The outcome and the request of an earlier showing must not count for this one.
    m_revived = false;
    m_reward.Forget();
    const std::int32_t steps = ApplicationManager::datas().chestRoomProgressionStep();
    if (m_noKeysHint) m_noKeysHint->SetActive(steps <= 0);
    if (steps <= 0) {
        if (m_continueButton) m_continueButton->GetObject().SetActive(false);
        DisplayRestartButton();
        return;
    }
    if (m_continueButton) m_continueButton->GetObject().SetActive(true);
    DisplayRestartButtonWithDelay();
    // Kept in memory before the zero is saved. With 2 steps, the save holds 0 while the popup is
    // open and a revive writes 2 back; if the process dies in between, the steps stay lost.
    m_previousChestProgression = steps;
    SaveChestProgression(0);
}

void LosePopup::OnDisable() {
    m_restartReveal.Kill();
    AClosablePopup::OnDisable();
}

// ---- the restart choice --------------------------------------------------------------------------

void LosePopup::DisplayRestartButton() {
    m_restartReveal.Kill();
    if (m_restartButton) m_restartButton->isInteractable(true);
    SetAlpha(m_restartText.Get(), 1);
}

void LosePopup::DisplayRestartButtonWithDelay() {
    // A reveal still running from before would unlock the button ahead of the new delay.
    m_restartReveal.Kill();
    if (m_restartButton) m_restartButton->isInteractable(false);
    SetAlpha(m_restartText.Get(), 0);
    engine::World& world = GetWorld();
    m_restartReveal = engine::Tweens::CreateSequence(world);
    m_restartReveal.AppendInterval(kRestartDelay);
    // Without a label, an interval of the same length takes the fade's place, so the button still
    // unlocks after 1.5 + 1 = 2.5 s.
    if (engine::Text* label = m_restartText.Get())
        m_restartReveal.Append(engine::DOFade(world, *label, kRestartRevealedAlpha, kRestartFade));
    else
        m_restartReveal.AppendInterval(kRestartFade);
    m_restartReveal.AppendCallback([this] {
        if (m_restartButton) m_restartButton->isInteractable(true);
    });
}

void LosePopup::Restart() {
    Close();
}

// ---- the rewarded continue -----------------------------------------------------------------------

void LosePopup::Continue() {
    m_reward.Ask(this, &LosePopup::OnRewardedFinished, "revive");
}

void LosePopup::OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent) {
    if (!m_reward.Granted(adEvent)) return;
    m_revived = true;
    SaveChestProgression(m_previousChestProgression);
    Close();
}

// ---- leaving -------------------------------------------------------------------------------------

void LosePopup::OnClose() {
    m_reward.Forget(); // a video that ends after the close pays nothing
    // After a revive the steps are already back in the save, and a zero here would wipe them.
    if (!m_revived) SaveChestProgression(0);
    if (GameManager* game = GameManager::Instance()) game->Restart(true);
    // A strict comparison: with a start level of 3, saved level 3 shows no interstitial and 4
    // does. A revived player gets none.
    if (!m_revived &&
        ApplicationManager::datas().level() > ApplicationManager::config().ads.interstitialStartLevel)
        if (MainSceneManager* scene = SceneManager()) scene->ShowInterstitial();
    ReturnToMainMenu();
    AClosablePopup::OnClose();
}

void LosePopup::ReturnToMainMenu() {
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    manager->OpenPanel<MainPanel>(true, false);
    // Acts on the current panel, so the menu has to be opened first.
    manager->SetCurrentPanelAsRoot();
}

void LosePopup::SaveChestProgression(std::int32_t steps) {
    GameDatas& datas = ApplicationManager::datas();
    datas.chestRoomProgressionStep(steps);
    datas.dirty(true);
    datas.SaveDatas();
}

} // namespace Tandor::Scene::MainScene::UI
