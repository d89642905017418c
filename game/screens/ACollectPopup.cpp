/*
 * Takes a result popup from its reward count to the screen that follows. The count runs as a
 * coroutine handed to StartCount, and EndCount then holds the continue button back for a while.
 * Continue and a granted video both lead into BeginExit, one with the plain reward and the other
 * with five times as much. BeginExit lets one exit through per showing and starts ExitPopup, which
 * flies the coins, hides and closes the popup and calls OpenNext. These paths share m_coins as the
 * reward and m_exiting as the lock, and OnEnable resets both.
 */
#include "game/screens/ACollectPopup.h"

#include "engine/core/Time.h"
#include "engine/math/SaturatingCast.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/app/ApplicationManager.h"
#include "game/app/ads/AdsManagement.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/ChestRoomPanel.h"
#include "game/screens/MainPanel.h"
#include "game/screens/WinPopupKey.h"
#include "game/ui/MainSceneUIManager.h"

#include <algorithm>

namespace Tandor::Scene::MainScene::UI {

namespace {

constexpr float kNoThanksRevealedAlpha = 0.5f;
constexpr glm::vec3 kEndPunch{0.7f};
constexpr glm::vec3 kExitPunch{0.4f};
constexpr float kPunchSeconds = 0.8f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 0.2f;
constexpr std::int32_t kVideoFactor = 5;

void SetInteractable(::Tandor::UI::PushButton* button, bool value) {
    if (button) button->isInteractable(value);
}

} // namespace

// Null when the base's manager is of another class, so the methods that open screens check it
// before use.
MainSceneUIManager* ACollectPopup::UIManager() const {
    return dynamic_cast<MainSceneUIManager*>(AUIPopup::UIManager());
}

// ---- lifetime ------------------------------------------------------------------------------------

void ACollectPopup::OnCreate() {
    m_animator = GetObject().GetComponent<engine::Animator>();
    if (m_continueButton) m_continueButton->onClick.Add(this, &ACollectPopup::Continue);
    if (m_collectRewardedButton)
        m_collectRewardedButton->onClick.Add(this, &ACollectPopup::CollectRewardedButtonClicked);
    if (m_coinsImagesSystem)
        m_coinsImagesSystem->onCoinsReachTarget.Add(this, &ACollectPopup::UpdateCoinsDisplay);
}

// Undoes the subscriptions of OnCreate: the buttons and the coin system are objects of their own,
// and their events would otherwise still call this popup.
void ACollectPopup::OnDestroy() {
    if (m_coinsImagesSystem)
        m_coinsImagesSystem->onCoinsReachTarget.Remove(this, &ACollectPopup::UpdateCoinsDisplay);
    if (m_collectRewardedButton)
        m_collectRewardedButton->onClick.Remove(this, &ACollectPopup::CollectRewardedButtonClicked);
    if (m_continueButton) m_continueButton->onClick.Remove(this, &ACollectPopup::Continue);
    m_noThanksReveal.Kill(); // its last step calls back into this popup
}

// The popup can be shown again, so nothing of the last showing may remain: a stale m_exiting would
// make BeginExit return at once, and leftover pictures in flight would let UpdateCoinsDisplay add
// old coins to the counter.
void ACollectPopup::OnEnable() {
    AUIPopup::OnEnable();
    m_coins = 0;
    m_exitCoins = 0;
    m_coinsInFlight = 0;
    m_picturesInFlight = 0;
    m_reward.Forget();
    m_exiting = false;
    m_noThanksReveal.Kill();
    if (engine::Text* label = m_noThanksText.Get()) {
        // A fade still running on the label is finished first; otherwise it would write its own
        // alpha over the zero set next.
        engine::Tweens::Complete(GetWorld(), label);
        label->color.a = 0;
    }
    // Made non-interactable first, so each push button applies the request and announces it.
    for (::Tandor::UI::PushButton* button : {m_continueButton.Get(), m_collectRewardedButton.Get()}) {
        if (!button) continue;
        button->interactable = false;
        button->isInteractable(true);
    }
}

void ACollectPopup::OnDisable() {
    m_noThanksReveal.Kill();
    m_reward.Forget(); // a video that ends after the close pays nothing
    AUIPopup::OnDisable();
}

// ---- pictures and ribbons ------------------------------------------------------------------------

void ACollectPopup::SetScreenShot(std::shared_ptr<engine::Texture2D> before,
                                  std::shared_ptr<engine::Texture2D> after) {
    if (m_beforeScreenShot) m_beforeScreenShot->texture = std::move(before);
    if (m_afterScreenShot) m_afterScreenShot->texture = std::move(after);
}

// Both ribbons are set on each call, so one left on by an earlier level goes off; a rarity other
// than these two hides both.
void ACollectPopup::UpdateSkinRarity(Skin::Rarity rarity) {
    if (m_rareSkin) m_rareSkin->SetActive(rarity == Skin::Rarity::RARE);
    if (m_epicSkin) m_epicSkin->SetActive(rarity == Skin::Rarity::EPIC);
}

// ---- the count ------------------------------------------------------------------------------------

void ACollectPopup::StartCount(engine::Coroutine count) {
    // One count at a time, as two would overwrite each other's reward text. The new id is kept so
    // that BeginExit and a granted video can stop the count.
    StopCoroutine(m_count);
    m_count = StartCoroutine(std::move(count));
}

void ACollectPopup::ShowReward(std::int32_t coins) {
    if (m_goldRewardText) m_goldRewardText->text = std::to_string(coins);
}

void ACollectPopup::EndCount(std::int32_t coins) {
    ShowReward(coins);
    if (m_goldRewardText)
        engine::DOPunchScale(GetWorld(), m_goldRewardText->GetObject().GetTransform(), kEndPunch, kPunchSeconds,
                             kPunchVibrato, kPunchElasticity);
    // From here on Continue and the video work from the amount on screen.
    m_coins = coins;
    DisplayGoNextButtonWithDelay();
}

// ---- the continue choice -------------------------------------------------------------------------

void ACollectPopup::DisplayGoNextButton() {
    SetInteractable(m_continueButton.Get(), true);
}

// Locks the continue button and builds one sequence that unlocks it at the end: 1.5 s of waiting,
// 1 s of fade, then the callback. The previous sequence is killed first, or its callback could
// unlock the button too early.
void ACollectPopup::DisplayGoNextButtonWithDelay() {
    SetInteractable(m_continueButton.Get(), false);
    m_noThanksReveal.Kill();
    engine::World& world = GetWorld();
    engine::Text* label = m_noThanksText.Get();
    if (label) {
        engine::Tweens::Complete(world, label);
        label->color.a = 0;
    }
    m_noThanksReveal = engine::Tweens::CreateSequence(world);
    m_noThanksReveal.AppendInterval(kNoThanksDelay);
    // Without a label an interval as long as the fade takes its place, so the button unlocks at
    // the same moment.
    if (label)
        m_noThanksReveal.Append(engine::DOFade(world, *label, kNoThanksRevealedAlpha, kNoThanksFade));
    else
        m_noThanksReveal.AppendInterval(kNoThanksFade);
    m_noThanksReveal.AppendCallback([this] { DisplayGoNextButton(); });
}

void ACollectPopup::Continue() {
    BeginExit(m_coins);
}

// Goes through the exit instead of closing straight away, so the back key also flies the coins and
// reaches OpenNext.
void ACollectPopup::Close() {
    Continue();
}

// ---- the x5 offer --------------------------------------------------------------------------------

void ACollectPopup::CollectRewardedButtonClicked() {
    if (m_exiting) return;
    m_reward.Ask(this, &ACollectPopup::OnRewardedFinished, "collect_X5");
}

// With a reward of 40, the wallet gets 160 more, the text counts up to 200 and the exit flies 200.
// The wallet is paid before BeginExit because ShowBalanceBefore expects the balance to include the
// flying coins.
void ACollectPopup::OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent) {
    if (m_exiting || !m_reward.Granted(adEvent)) return;
    const std::int32_t coins = m_coins;
    // The product is formed in 64 bits, where four times the largest 32-bit reward still fits; a
    // negative reward counts as zero.
    ApplicationManager::AddCoins(static_cast<std::uint64_t>(std::max(coins, 0)) * (kVideoFactor - 1));
    StopCoroutine(m_count); // the count-up of the base amount gives way to the x5 count
    // Not stored in m_count: BeginExit stops that id and would end this count as well.
    StartCoroutine(X5Coins());
    BeginExit(engine::SaturatingCast<std::int32_t>(static_cast<double>(coins) * kVideoFactor));
}

// Raises the reward text frame by frame towards five times m_coins. The target and the step are
// both computed from m_coins, so it must keep the base amount while the loop runs; the multiplied
// amount is stored once the target is reached.
engine::Coroutine ACollectPopup::X5Coins() {
    double shown = m_coins;
    while (true) {
        const double target = static_cast<double>(m_coins) * kVideoFactor;
        if (shown >= target) {
            m_coins = engine::SaturatingCast<std::int32_t>(target);
            ShowReward(m_coins);
            co_return;
        }
        // About a third of a second from the base amount to five times it.
        shown += std::trunc(GetTime().deltaTime * (kVideoFactor - 1) * static_cast<double>(m_coins) * 3);
        ShowReward(engine::SaturatingCast<std::int32_t>(shown));
        co_await engine::WaitForNextFrame{};
    }
}

// ---- leaving -------------------------------------------------------------------------------------

void ACollectPopup::BeginExit(std::int32_t coins) {
    // The first caller wins: another press or the back key during the exit changes nothing, so the
    // coins fly once.
    if (m_exiting) return;
    m_exiting = true;
    m_exitCoins = coins;
    m_reward.Forget();
    StopCoroutine(m_count);
    StartCoroutine(ExitPopup(coins));
}

// The coins start at once, the hide animation is triggered after 0.5 s, and after 1.75 s the popup
// closes and OpenNext picks the next screen.
engine::Coroutine ACollectPopup::ExitPopup(std::int32_t coins) {
    if (m_goldRewardText)
        engine::DOPunchScale(GetWorld(), m_goldRewardText->GetObject().GetTransform(), kExitPunch, kPunchSeconds,
                             kPunchVibrato, kPunchElasticity);
    SetInteractable(m_continueButton.Get(), false);
    SetInteractable(m_collectRewardedButton.Get(), false);
    // The counter is lowered before the coins fly, since each arriving picture adds to it.
    ShowBalanceBefore(coins);
    if (coins > 0) WinCoin(coins);
    co_await engine::WaitForSeconds{kCoinsFlyTime};
    if (m_animator) m_animator->SetTrigger("hide");
    co_await engine::WaitForSeconds{kHideSeconds};
    // Named through the base class: this class's own Close leads back to BeginExit, which returns
    // during an exit, and the popup would stay open.
    AUIPopup::Close();
    OpenNext();
}

void ACollectPopup::ShowBalanceBefore(std::int32_t coins) {
    // The wallet already holds these coins: the counter starts that many below the balance.
    if (!m_moneyDisplay) return;
    const std::uint64_t balance = ApplicationManager::datas().coins();
    const std::uint64_t flying = static_cast<std::uint64_t>(std::max(coins, 0));
    // With a balance of 1000 and 200 coins flying, the counter starts at 800. The min keeps the
    // unsigned subtraction from wrapping when the balance is smaller than the flying amount.
    m_moneyDisplay->OnCoinsDisplayInit(balance - std::min(balance, flying), balance);
}

void ACollectPopup::WinCoin(std::int32_t coins) {
    if (!m_coinsImagesSystem) return;
    // Both totals are set before Play, as arrivals draw on them. 600 coins give 250 pictures,
    // while 40 coins give 40 pictures of one coin each.
    m_coinsInFlight = std::max(coins, 0);
    m_picturesInFlight = std::min(m_coinsInFlight, kMaxFlyingCoins);
    m_coinsImagesSystem->count(m_picturesInFlight);
    m_coinsImagesSystem->Play();
}

void ACollectPopup::OpenWinPopupKey() {
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    if (WinPopupKey* keys = manager->GetPopup<WinPopupKey>()) {
        manager->OpenPopup(*keys);
        return;
    }
    // Reached when the manager has no such popup, so the player still gets a next screen.
    ReturnToMainMenu();
}

void ACollectPopup::OpenChestRoomPanel() {
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    if (ChestRoomPanel* room = manager->GetPanel<ChestRoomPanel>()) {
        manager->OpenPanel(*room, true, false);
        return;
    }
    ReturnToMainMenu();
}

// The main panel must be open before SetCurrentPanelAsRoot, which acts on whichever panel is
// current.
void ACollectPopup::ReturnToMainMenu() {
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    if (GameManager* game = GameManager::Instance()) game->Restart(false);
    manager->OpenPanel<MainPanel>(true, false);
    manager->SetCurrentPanelAsRoot();
}

void ACollectPopup::UpdateCoinsDisplay() {
    // Arrivals beyond the pictures counted by WinCoin add nothing, and the division below needs at
    // least one.
    if (m_picturesInFlight <= 0) return;
    // Even shares, the remainder with the last ones, so the counter ends on the balance.
    const std::int32_t share = m_coinsInFlight / m_picturesInFlight;
    // The share is worked out anew from what is left: 10 coins on 4 pictures arrive as 2, 2, 3 and
    // 3, and the last picture takes all that remains.
    m_coinsInFlight -= share;
    --m_picturesInFlight;
    if (m_moneyDisplay) m_moneyDisplay->AddCoins(static_cast<std::uint64_t>(share));
}

} // namespace Tandor::Scene::MainScene::UI
