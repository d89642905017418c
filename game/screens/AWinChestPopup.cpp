/*
 * Decides where the player goes after the chest popup, by a plain continue or by a rewarded video
 * that opens the chest room. Both routes call Close, and OnClose then picks the next screen from
 * m_rewarded. The plain route also weighs the chest room progress, an interstitial and a free skin
 * offer. That offer is only noted in m_offerFreeSkin, and OnDisable acts on it later.
 */
#include "game/screens/AWinChestPopup.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/app/ApplicationManager.h"
#include "game/app/ads/AdsManagement.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Skin.h"
#include "game/screens/FreeSkinPopup.h"
#include "game/screens/ChestRoomPanel.h"
#include "game/screens/MainPanel.h"
#include "game/ui/MainSceneManager.h"
#include "game/ui/MainSceneUIManager.h"

namespace Tandor::Scene::MainScene::UI {

namespace {

constexpr float kNoThanksRevealedAlpha = 0.5f;

// Null when the current scene has another kind of manager; the interstitial is then skipped.
MainSceneManager* SceneManager() {
    return dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
}

void RestartLevel() {
    if (GameManager* game = GameManager::Instance()) game->Restart(false);
}

} // namespace

MainSceneUIManager* AWinChestPopup::UIManager() const {
    return dynamic_cast<MainSceneUIManager*>(AClosablePopup::UIManager());
}

// ---- lifetime ------------------------------------------------------------------------------------

void AWinChestPopup::OnCreate() {
    AClosablePopup::OnCreate();
    if (m_continueButton) m_continueButton->onClick.Add(this, &AWinChestPopup::Continue);
    if (m_openChestRoomRewardedButton)
        m_openChestRoomRewardedButton->onClick.Add(this, &AWinChestPopup::OpenChestRoomRewardedButtonClicked);
}

void AWinChestPopup::OnDestroy() {
    AClosablePopup::OnDestroy();
    if (m_continueButton) m_continueButton->onClick.Remove(this, &AWinChestPopup::Continue);
    if (m_openChestRoomRewardedButton)
        m_openChestRoomRewardedButton->onClick.Remove(this,
                                                      &AWinChestPopup::OpenChestRoomRewardedButtonClicked);
    m_noThanksReveal.Kill(); // its last step calls back into this popup
}

// A leftover m_rewarded from an earlier showing would send a plain continue to the chest room.
void AWinChestPopup::OnEnable() {
    AClosablePopup::OnEnable();
    m_reward.Forget();
    m_rewarded = false;
}

// Opens the free skin popup if ContinueToNextScreen asked for it, after the base class has handled
// the disable. The flag is cleared before opening, so one request gives one popup.
void AWinChestPopup::OnDisable() {
    m_noThanksReveal.Kill();
    AClosablePopup::OnDisable();
    if (!m_offerFreeSkin) return;
    m_offerFreeSkin = false;
    if (MainSceneUIManager* manager = UIManager()) manager->OpenPopup<FreeSkinPopup>();
}

// The image and the video button are alternatives: showing one hides the other.
void AWinChestPopup::ShowRewardedOffer(bool shown) {
    if (m_openChestRoomImage) m_openChestRoomImage->SetActive(!shown);
    if (m_openChestRoomRewardedButton) m_openChestRoomRewardedButton->GetObject().SetActive(shown);
}

// ---- the continue choice -------------------------------------------------------------------------

void AWinChestPopup::DisplayGoNextButton() {
    if (m_continueButton) m_continueButton->isInteractable(true);
}

// The reveal is killed before the alpha is cleared, as a running fade would write over it and the
// callback would still unlock the continue button.
void AWinChestPopup::HideNoThanksLabel() {
    m_noThanksReveal.Kill();
    if (m_noThanksText) m_noThanksText->color.a = 0;
}

// The callback comes last in the sequence, so the button unlocks once the wait and the fade are
// over. Without a label an interval of the same length stands in for the fade.
void AWinChestPopup::DisplayGoNextButtonWithDelay() {
    HideNoThanksLabel();
    if (m_continueButton) m_continueButton->isInteractable(false);
    engine::World& world = GetWorld();
    m_noThanksReveal = engine::Tweens::CreateSequence(world);
    m_noThanksReveal.AppendInterval(kNoThanksDelay);
    if (engine::Text* label = m_noThanksText.Get())
        m_noThanksReveal.Append(engine::DOFade(world, *label, kNoThanksRevealedAlpha, kNoThanksFade));
    else
        m_noThanksReveal.AppendInterval(kNoThanksFade);
    m_noThanksReveal.AppendCallback([this] { DisplayGoNextButton(); });
}

void AWinChestPopup::UpdateCoinsDisplay() {
    if (m_moneyDisplay) m_moneyDisplay->AddOneCoin();
}

void AWinChestPopup::Continue() {
    Close();
}

// ---- the rewarded chest room ---------------------------------------------------------------------

void AWinChestPopup::OpenChestRoomRewardedButtonClicked() {
    m_reward.Ask(this, &AWinChestPopup::OnRewardedFinished, "open chest house");
}

// m_rewarded is set before Close because OnClose reads it to choose the screen. An event that is
// not granted leaves the popup open.
void AWinChestPopup::OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent) {
    if (!m_reward.Granted(adEvent)) return;
    m_rewarded = true;
    Close();
}

// ---- leaving -------------------------------------------------------------------------------------

void AWinChestPopup::OnClose() {
    m_reward.Forget(); // a video that ends after the close opens nothing
    // A granted video goes straight to the chest room: it does not count as a continue and leaves
    // the stored progress as it is.
    if (m_rewarded)
        OpenChestRoom();
    else
        ContinueToNextScreen();
    AClosablePopup::OnClose();
}

// A full chest room progress comes first and returns early, without interstitial or free skin
// offer. m_gameWon has risen by then, so such a continue still counts towards the next offer.
void AWinChestPopup::ContinueToNextScreen() {
    ++m_gameWon;
    if (ApplicationManager::datas().chestRoomProgressionStep() >=
        ApplicationManager::config().shop.maxChestRoomSteps) {
        GameDatas& datas = ApplicationManager::datas();
        datas.chestRoomProgressionStep(0);
        datas.SaveDatas(); // at once: a quit now must not give the chest room twice
        OpenChestRoom();
        return;
    }
    // Strictly above the start level: if that were 5, the first interstitial could come at level
    // 6.
    if (ApplicationManager::datas().level() > ApplicationManager::config().ads.interstitialStartLevel)
        if (MainSceneManager* scene = SceneManager()) scene->ShowInterstitial();
    RestartLevel();
    ReturnToMainMenu();
    // The count goes back to zero only when an offer is made; while too many rare skins are
    // unlocked it keeps rising.
    if (m_gameWon >= kContinuesPerFreeSkin &&
        ApplicationManager::datas().getUnlockedSkinCount(static_cast<int>(Skin::Rarity::RARE)) <=
            kMaxRareSkinsForFreeSkin) {
        m_gameWon = 0;
        m_offerFreeSkin = true; // once this popup is hidden: opening it now would close this one again

    }
}

// Serves both the video and the full progress. The level restarts even when there is no UI manager
// to open the panel.
void AWinChestPopup::OpenChestRoom() {
    RestartLevel();
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    manager->OpenPanel<ChestRoomPanel>(true, false);
    manager->SetCurrentPanelAsRoot();
}

// Leaves the level alone, unlike OpenChestRoom: ContinueToNextScreen has restarted it just before.
void AWinChestPopup::ReturnToMainMenu() {
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    manager->OpenPanel<MainPanel>(true, false);
    manager->SetCurrentPanelAsRoot();
}

} // namespace Tandor::Scene::MainScene::UI
