/*
 * Runs a visit around the number of keys left. Being enabled restores the keys and deals the
 * chests, except that the first deal waits for OnStart, which also subscribes to the chests,
 * flyouts and buttons. A chest click spends a key, refreshes the display, reveals the chest and
 * pays out through AddCoins or UnlockSkins. With no key left the chests lock and the way out
 * opens, until a granted video brings keys back. The display is derived from m_remainingKeys and
 * m_usedKeys, so UpdateKeysDisplay must follow a change to either.
 */
#include "game/screens/ChestRoomPanel.h"

#include "engine/core/Random.h"
#include "engine/services/RatePrompt.h"
#include "game/app/ApplicationManager.h"
#include "game/app/ads/AdsManagement.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/ChestBehaviour.h"
#include "game/screens/CoinsImagesMovement.h"
#include "game/screens/MainPanel.h"
#include "game/screens/ShopPanel.h"
#include "game/ui/MainSceneManager.h"
#include "game/ui/MainSceneUIManager.h"

#include <algorithm>

namespace Tandor::Scene::MainScene::UI {

namespace {

using ::Tandor::UI::ChestBehaviour;

constexpr int kEpic = static_cast<int>(Skin::Rarity::EPIC);

MainSceneManager* SceneManager() {
    return dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

MainSceneUIManager* ChestRoomPanel::UIManager() const {
    return dynamic_cast<MainSceneUIManager*>(AUIPanel::UIManager());
}

// ---- lifetime ------------------------------------------------------------------------------------

void ChestRoomPanel::OnEnable() {
    m_remainingKeys = kKeysPerVisit;
    m_usedKeys = 0;
    m_reward.Forget();
    if (m_bestRewardCheck) m_bestRewardCheck->SetEnabled(false);
    UpdateKeysDisplay();
    if (m_isInitialized) InitChests(); // the first visit deals at its first frame
}

void ChestRoomPanel::OnDisable() {
    m_reward.Forget(); // a video that ends after the room was left gives nothing
}

void ChestRoomPanel::OnStart() {
    for (const auto& chest : m_chestBehaviours)
        if (chest) chest->onClick.Add(this, &ChestRoomPanel::ChestBehaviourClicked);
    for (const auto& flyout : m_chestCoinsImagesSystem)
        if (flyout) flyout->onCoinsReachTarget.Add(this, &ChestRoomPanel::OnCoinsReachTarget);
    if (m_rewardedKeysButton)
        m_rewardedKeysButton->onClick.Add(this, &ChestRoomPanel::OnRewardedKeysButtonClicked);
    if (m_mainMenuButton) m_mainMenuButton->onClick.Add(this, &ChestRoomPanel::OnMainMenuButtonClicked);
    InitChests();
    // Set after the first deal; from here on OnEnable deals for later visits, and the first one is
    // not dealt twice.
    m_isInitialized = true;
}

void ChestRoomPanel::OnDestroy() {
    for (const auto& chest : m_chestBehaviours)
        if (chest) chest->onClick.Remove(this, &ChestRoomPanel::ChestBehaviourClicked);
    for (const auto& flyout : m_chestCoinsImagesSystem)
        if (flyout) flyout->onCoinsReachTarget.Remove(this, &ChestRoomPanel::OnCoinsReachTarget);
    if (m_rewardedKeysButton)
        m_rewardedKeysButton->onClick.Remove(this, &ChestRoomPanel::OnRewardedKeysButtonClicked);
    if (m_mainMenuButton) m_mainMenuButton->onClick.Remove(this, &ChestRoomPanel::OnMainMenuButtonClicked);
    AUIPanel::OnDestroy();
}

// ---- the deal ------------------------------------------------------------------------------------

std::shared_ptr<Skin> ChestRoomPanel::DrawWinnableSkin() const {
    GameDatas& datas = ApplicationManager::datas();
    if (datas.haveGotFirstChestSkin()) return datas.GetRandomAvailableSkin(kEpic);
    // The first chest skin is always the same one, owned or not.
    const auto& epics = ApplicationManager::assets().epicSkins;
    const std::int32_t first = ApplicationManager::config().shop.firstEpicSkinToUnlockID;
    // An index outside the epic list yields no skin, and InitChests then makes the large coin
    // amount the best reward.
    if (first < 0 || static_cast<std::size_t>(first) >= epics.size()) return nullptr;
    return epics[static_cast<std::size_t>(first)];
}

void ChestRoomPanel::InitChests() {
    const auto& shop = ApplicationManager::config().shop;
    // A copy, because amounts are erased as they are dealt; the configured list must stay whole
    // for the next deal.
    std::vector<std::int32_t> pool = shop.smallCoinsGain;
    m_winnable = DrawWinnableSkin();
    if (!m_winnable) {
        m_bestRewardType = RewardType::COINS;
        if (m_coinsRewardText) m_coinsRewardText->text = std::to_string(shop.bigCoinsGain);
    } else {
        m_bestRewardType = RewardType::SKIN;
        if (m_skinRewardImage) m_skinRewardImage->texture = m_winnable->SkinPreview();
    }
    Show(m_coinsRewardHolder, m_bestRewardType == RewardType::COINS);
    Show(m_skinRewardHolder, m_bestRewardType == RewardType::SKIN);

    const int chests = static_cast<int>(m_chestBehaviours.size());
    // The upper bound is exclusive: with nine chests the draw gives 0 to 8, a valid index.
    const int best = engine::Random::Shared().Range(0, chests);
    for (int i = 0; i < chests; ++i) {
        ChestBehaviour* chest = m_chestBehaviours[static_cast<std::size_t>(i)].Get();
        if (!chest) continue;
        // Flyouts pair with chests by index. A chest past the end of that list gets none and still
        // pays, just without flying coins.
        CoinsImagesMovement* flyout = static_cast<std::size_t>(i) < m_chestCoinsImagesSystem.size()
                                          ? m_chestCoinsImagesSystem[static_cast<std::size_t>(i)].Get()
                                          : nullptr;
        if (i == best) {
            if (m_bestRewardType == RewardType::COINS)
                chest->Init(true, shop.bigCoinsGain, flyout);
            else
                chest->Init(true, m_winnable);
            continue;
        }
        // More chests than small amounts: the rest hold nothing rather than repeat an amount.
        std::int32_t amount = 0;
        if (!pool.empty()) {
            const auto j =
                static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(pool.size())));
            // Drawn without putting back: from {10, 20, 30}, j = 1 deals 20 and leaves {10, 30},
            // so an amount comes up twice only if the list itself repeats it.
            amount = pool[j];
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
        }
        chest->Init(false, amount, flyout);
    }
}

// ---- keys ----------------------------------------------------------------------------------------

void ChestRoomPanel::UpdateKeysDisplay() {
    // With two keys left, images 0 and 1 are lit and image 2 is dark.
    for (std::size_t i = 0; i < m_keysOn.size(); ++i)
        if (m_keysOn[i]) m_keysOn[i]->SetEnabled(static_cast<std::int32_t>(i) < m_remainingKeys);
    m_canQuit = m_remainingKeys <= 0;
    // This method only ever locks chests. Unlocking is left to Init at a deal and to
    // OnRewardedFinished after a refill.
    if (m_canQuit) SetChestInteractable(false);
    Show(m_keysHolder, m_remainingKeys > 0);
    if (m_mainMenuButton) m_mainMenuButton->GetObject().SetActive(m_canQuit);
    // The button appears at 0 keys left after 3 and after 6 used. The second refill hides it while
    // the used count is still 6; from 7 on this branch is skipped, so it stays hidden when the
    // ninth key is gone.
    if (m_usedKeys <= kMaxUsedKeysForRefill && m_rewardedKeysButton)
        m_rewardedKeysButton->GetObject().SetActive(m_remainingKeys <= 0);
}

void ChestRoomPanel::SetChestInteractable(bool interactable) {
    for (const auto& chest : m_chestBehaviours)
        if (chest) chest->SetInteractable(interactable && !chest->isRevealed());
}

void ChestRoomPanel::ChestBehaviourClicked(ChestBehaviour& chest) {
    // Checked here as well as through the button lock, so a click that still arrives can neither
    // push the keys below zero nor pay a chest twice.
    if (m_remainingKeys <= 0 || chest.isRevealed()) return;
    --m_remainingKeys;
    ++m_usedKeys;
    // Called after both counters have changed, since it reads both: on the third click it must see
    // 0 left and 3 used to offer the refill and the exit.
    UpdateKeysDisplay();
    chest.Reveal();
    if (chest.isBestReward() && m_bestRewardCheck) m_bestRewardCheck->SetEnabled(true);
    if (chest.rewardType() == RewardType::SKIN) {
        // Set before UnlockSkins so that the save there comes after it. From now on
        // DrawWinnableSkin picks a random available epic skin instead of the fixed first one.
        ApplicationManager::datas().haveGotFirstChestSkin(true);
        UnlockSkins(chest.skin());
    } else if (chest.rewardType() == RewardType::COINS) {
        AddCoins(chest.coins());
    }
}

void ChestRoomPanel::AddCoins(std::int32_t coins) {
    // A negative amount counts as 0; cast straight to an unsigned type, -1 would become an
    // enormous gain.
    ApplicationManager::AddCoins(static_cast<std::uint64_t>(std::max(coins, 0)));
}

void ChestRoomPanel::UnlockSkins(const std::shared_ptr<Skin>& skin) {
    GameDatas& datas = ApplicationManager::datas();
    const int id = datas.GetSkinId(kEpic, skin);
    if (!datas.UnlockSkin(kEpic, id)) return; // not in the saved list: nothing to select
    datas.selectedSkinType(kEpic);
    datas.selectedSkinId(id);
    datas.SaveDatas(); // at once: a kill before the next save must not take the skin back
}

// Runs once per arriving coin and touches the counter alone. The balance was credited by AddCoins
// at the click, so leaving while coins are in flight costs the player nothing.
void ChestRoomPanel::OnCoinsReachTarget() {
    if (m_moneyDisplay) m_moneyDisplay->AddOneCoin();
}

// ---- the refill ----------------------------------------------------------------------------------

void ChestRoomPanel::OnRewardedKeysButtonClicked() {
    m_reward.Ask(this, &ChestRoomPanel::OnRewardedFinished, "3 more keys");
}

void ChestRoomPanel::OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent) {
    if (!m_reward.Granted(adEvent)) return;
    // Assigned, not added: the video button shows only at zero keys. m_usedKeys is kept, because
    // it limits the refills across the whole visit.
    m_remainingKeys = kKeysPerVisit;
    UpdateKeysDisplay();
    // Needed after the refresh, which does not unlock anything. Chests already opened stay locked.
    SetChestInteractable(true);
}

// ---- leaving -------------------------------------------------------------------------------------

bool ChestRoomPanel::OnBackAction() {
    if (m_canQuit) OnMainMenuButtonClicked();
    return false;
}

void ChestRoomPanel::OnMainMenuButtonClicked() {
    if (ApplicationManager::datas().level() > ApplicationManager::config().ads.interstitialStartLevel)
        if (MainSceneManager* scene = SceneManager()) scene->ShowInterstitial();
    if (GameManager* game = GameManager::Instance()) game->Restart(false);
    // The check image doubles as the record that the best chest was opened: OnEnable clears it and
    // ChestBehaviourClicked sets it. Without that image a won skin leads to the main menu.
    const bool skinWon =
        m_bestRewardType == RewardType::SKIN && m_bestRewardCheck && m_bestRewardCheck->Enabled();
    OpenNextPanel(skinWon);
    if (engine::RatePrompt* prompt = engine::RatePrompt::Shared()) prompt->Show();
}

void ChestRoomPanel::OpenNextPanel(bool skinWon) {
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    // Without a shop panel to open, a won skin also falls through to the main panel.
    if (ShopPanel* shop = skinWon ? manager->GetPanel<ShopPanel>() : nullptr)
        manager->OpenPanel(*shop, true, false);
    else
        manager->OpenPanel<MainPanel>(true, false);
    manager->SetCurrentPanelAsRoot();
}

} // namespace Tandor::Scene::MainScene::UI
