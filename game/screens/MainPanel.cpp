/*
 * Sets the menu up once in OnStart and refreshes it in OnEnable at later showings. m_initialized
 * separates the two, because the first OnEnable comes before OnStart. Coin changes and clock
 * updates arrive through ApplicationManager's events, which stay connected until OnDestroy, also
 * while the menu is hidden. The buttons reach the other screens through UIManager(), whose result
 * is tested for null before use.
 */
#include "game/screens/MainPanel.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/CoinLabel.h"
#include "game/screens/GamePanel.h"
#include "game/screens/OfflineEarningPopup.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/ShopPanel.h"
#include "game/ui/MainSceneUIManager.h"

#include <algorithm>
#include <string>

namespace Tandor::Scene::MainScene::UI {

namespace {
constexpr std::int64_t kHour = 3600; // seconds
// Caps the offer at 48 coins, as CheckOfflineEarning gives one per whole hour.
constexpr std::int64_t kLongestAbsence = 48 * kHour;
} // namespace

MainSceneUIManager* MainPanel::UIManager() const {
    return dynamic_cast<MainSceneUIManager*>(AUIPanel::UIManager());
}

void MainPanel::OnStart() {
    StartCoroutine(HideCoverAfterSplash());
    ApplicationManager::onCoinsChange.Add(this, &MainPanel::UpdateCoinsDisplay);
    ApplicationManager::onUTCTimeUpdated.Add(this, &MainPanel::OnUTCTimeUpdated);
    const std::uint64_t coins = ApplicationManager::datas().coins();
    // The event reports changes, so the label is filled once by hand. The handler ignores both
    // arguments and shows the stored balance.
    UpdateCoinsDisplay(coins, coins);
    if (m_startButton) m_startButton->onClick.Add(this, &MainPanel::OnClickStart);
    if (m_shopButton) m_shopButton->onClick.Add(this, &MainPanel::OnButtonShopClicked);
    if (m_settingsButton) m_settingsButton->onClick.Add(this, &MainPanel::OnSettingsClicked);
    m_initialized = true;
    CheckOfflineEarning();
    UpdateLevelDisplay();
}

void MainPanel::OnEnable() {
    if (!m_initialized) return; // the first showing is set up by the first frame
    UpdateLevelDisplay();
    // Brings the game object back on a return to the menu; the first showing leaves it as it is.
    if (GameManager* game = GameManager::Instance()) game->GetObject().SetActive(true);
}

void MainPanel::OnDestroy() {
    ApplicationManager::onCoinsChange.Remove(this, &MainPanel::UpdateCoinsDisplay);
    ApplicationManager::onUTCTimeUpdated.Remove(this, &MainPanel::OnUTCTimeUpdated);
    if (m_startButton) m_startButton->onClick.Remove(this, &MainPanel::OnClickStart);
    if (m_shopButton) m_shopButton->onClick.Remove(this, &MainPanel::OnButtonShopClicked);
    if (m_settingsButton) m_settingsButton->onClick.Remove(this, &MainPanel::OnSettingsClicked);
    AUIPanel::OnDestroy();
}

engine::Coroutine MainPanel::HideCoverAfterSplash() {
    // Polled once a frame; the extra second after the loop keeps the cover up past the splash's
    // end.
    while (!GetWorld().GetPlatform().SplashScreenFinished())
        co_await engine::WaitForNextFrame{};
    co_await engine::WaitForSeconds{1};
    if (m_secureSplashScreenImage) m_secureSplashScreenImage->SetActive(false);
}

void MainPanel::UpdateLevelDisplay() {
    // The saved index counts from 0, so index 0 reads "Level 1".
    if (levelText) levelText->text = "Level " + std::to_string(ApplicationManager::datas().level() + 1);
}

void MainPanel::UpdateCoinsDisplay(std::uint64_t /*oldValue*/, std::uint64_t /*newValue*/) {
    if (moneyText) m_bounceSequence = ShowCoinBalance(*moneyText);
}

void MainPanel::CheckOfflineEarning() {
    if (!ApplicationManager::config().application.enableOfflineEarning) return;
    // Less than an hour away earns nothing, and so does a clock set back (a negative absence).
    const std::int64_t seconds = std::min(ApplicationManager::timeSinceLastAppQuit(), kLongestAbsence);
    // 3599 s stops here, 9000 s gives 9000 / 3600 = 2 coins, and 60 hours are capped to 48. The
    // test also keeps a negative absence away from the unsigned cast below.
    if (seconds < kHour) return;
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    if (auto* popup = manager->OpenPopup<OfflineEarningPopup>())
        popup->SetValue(static_cast<std::uint64_t>(seconds / kHour));
}

void MainPanel::OnUTCTimeUpdated() {
    CheckOfflineEarning();
}

void MainPanel::OnClickStart() {
    if (MainSceneUIManager* manager = UIManager()) manager->OpenPanel<GamePanel>(true, false);
    if (GameManager* game = GameManager::Instance()) game->StartGame();
}

int MainPanel::ShopStartPage() const {
    const GameDatas& datas = ApplicationManager::datas();
    const int unlockedCommon = datas.getUnlockedSkinCount(static_cast<int>(Skin::Rarity::COMMON));
    // The price is looked up by the unlocked count minus 1: with 3 common skins owned, index 2. A
    // balance equal to the price still opens page 0.
    const std::uint64_t price = ApplicationManager::config().GetItemPrice(unlockedCommon - 1);
    const auto commonSkins = ApplicationManager::assets().commonSkins.size();
    // The sign test comes before the cast, since -1 as size_t would be huge and count as owning
    // everything. With an empty skin list, 0 owned is already all of them, which gives page 1.
    const bool allCommonOwned =
        unlockedCommon >= 0 && static_cast<std::size_t>(unlockedCommon) >= commonSkins;
    return allCommonOwned || datas.coins() < price ? 1 : 0;
}

void MainPanel::OnButtonShopClicked() {
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    const int page = ShopStartPage();
    if (auto* shop = manager->OpenPanel<ShopPanel>(true, false)) shop->SetPanel(page);
}

void MainPanel::OnSettingsClicked() {
    if (MainSceneUIManager* manager = UIManager()) manager->OpenPopup<SettingsPopup>();
}

} // namespace Tandor::Scene::MainScene::UI
