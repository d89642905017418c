/*
 * Runs the skin shop: pages of cards, a preview, and two ways to unlock, coins for a common skin
 * and a rewarded video for a rare one. Both draw the winner and save it first, then StartUnlock
 * lets a highlight wander over the locked cards before FinishUnlock selects the won one. While
 * m_unlock holds an unlock in progress, neither way starts another. One set of cards serves all
 * the pages, so a card's state holds only for the page SetPanel showed last. Leaving slides the
 * panel out, then opens the main panel.
 */
#include "game/screens/ShopPanel.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/platform/Platform.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/ApplicationManager.h"
#include "game/app/MathHelper.h"
#include "game/app/ads/AdsManagement.h"
#include "game/screens/MainPanel.h"
#include "game/ui/MainSceneManager.h"
#include "game/ui/MainSceneUIManager.h"

#include <algorithm>
#include <string>

namespace Tandor::Scene::MainScene::UI {

namespace {

// The rarity values double as page numbers: SetPanel(kCommon) fills the cards from
// SkinsOfType(kCommon).
constexpr int kCommon = static_cast<int>(Skin::Rarity::COMMON);
constexpr int kRare = static_cast<int>(Skin::Rarity::RARE);
constexpr int kPages = 3;

// Null when the current scene manager is of another class, so the result must be tested.
MainSceneManager* SceneManager() {
    return dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
}

std::size_t CatalogueSize(int type) {
    const auto* skins = ApplicationManager::assets().SkinsOfType(type);
    return skins ? skins->size() : 0;
}

// Plain digits up to four, then the short notation of the other coin labels, so that the largest
// balance still fits its label.
std::string ShortNumber(std::uint64_t value) {
    return Helpers::MathHelper::ConvertToEngineeringNotation(value, 4, 3, ApplicationManager::currentCulture());
}

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// ---- lifetime ------------------------------------------------------------------------------------

void ShopPanel::OnCreate() {
    AUIPanel::OnCreate();
    if (m_navButtonLeft) m_navButtonLeft->onClick.Add(this, &ShopPanel::PrevPanel);
    if (m_navButtonRight) m_navButtonRight->onClick.Add(this, &ShopPanel::NextPanel);
    UpdateSkinPrice();
    if (m_buyButton) m_buyButton->onClick.Add(this, &ShopPanel::OnClickBuyButton);
    if (m_rewardButton) m_rewardButton->onClick.Add(this, &ShopPanel::OnClickRewardButton);
    // One card is made per common skin, and SetPanel refills the same cards for the other pages.
    // The ids run from 0 to the common count less one, so a higher id in another catalogue has no
    // card.
    if (m_shopCardTemplate && m_shopCardParents) {
        const auto& common = ApplicationManager::assets().commonSkins;
        const GameDatas& datas = ApplicationManager::datas();
        for (std::size_t id = 0; id < common.size(); ++id) {
            engine::Object& copy = GetWorld().Instantiate(m_shopCardTemplate->GetObject(), m_shopCardParents.Get());
            copy.SetActive(true);
            auto* card = copy.GetComponent<ShopCard>();
            const auto cardId = static_cast<std::int32_t>(id);
            // Marking card 0 as selected only fills the gap until OnEnable, where SetPanel
            // configures the cards again from the saved choice.
            card->Configure(cardId, common[id] ? common[id]->SkinPreview() : nullptr, id == 0,
                            datas.IsSkinUnlocked(kCommon, cardId));
            card->onSelect.Add(this, &ShopPanel::OnItemSelect);
            m_itemShopCards[cardId] = card;
        }
    }
    // A material of its own lets ShowPreviewMaterial grey the preview without touching other
    // images that use the same one.
    if (engine::Image* preview = m_itemPreview.Get())
        preview->material = preview->material ? std::make_shared<engine::Material>(*preview->material)
                                              : std::make_shared<engine::Material>(engine::kDesaturateShader);
    // UpdatePreview sets the sunburst's alpha to 0 for a locked skin and needs the first value to
    // bring it back.
    if (m_sunburst) m_sunburstColor = m_sunburst->color;
    if (m_background) m_backgroundAlpha = m_background->color.a;
    SetShown(m_modal.Get(), false);
}

// UpdateSkinPrice has to precede CheckBuyButtonState, which compares the coins with m_itemPrice,
// and SetPanel has to precede UpdatePreview, which reads a card's state. With a saved type in
// range OnItemSelect returns at once, as id and type already match, so the direct UpdatePreview
// call is what fills the preview.
void ShopPanel::OnEnable() {
    const GameDatas& datas = ApplicationManager::datas();
    UpdateCoinCount();
    UpdateSkinPrice();
    m_selectedItemId = datas.selectedSkinId();
    m_selectedItemType = m_selectedPanelType = datas.selectedSkinType();
    SetPanel(m_selectedPanelType);
    OnItemSelect(m_selectedItemId);
    UpdatePreview(m_selectedItemId);
    CheckBuyButtonState();
    ChestRewardButtonState();
    if (m_rewardButton) m_rewardButton->isInteractable(true);
    AnimationIn();
    m_closing = false;
}

void ShopPanel::OnDisable() {
    m_reward.Forget(); // a video that ends after the shop is left pays nothing
    m_slide.Kill();
    // Settles an unlock whose highlight is still walking, so the won skin is selected and m_unlock
    // does not block the buttons at the next showing.
    FinishUnlock();
}

void ShopPanel::OnDestroy() {
    if (m_buyButton) m_buyButton->onClick.Remove(this, &ShopPanel::OnClickBuyButton);
    if (m_rewardButton) m_rewardButton->onClick.Remove(this, &ShopPanel::OnClickRewardButton);
    if (m_navButtonLeft) m_navButtonLeft->onClick.Remove(this, &ShopPanel::PrevPanel);
    if (m_navButtonRight) m_navButtonRight->onClick.Remove(this, &ShopPanel::NextPanel);
    // The slide out calls back into this panel when it completes, so it must not outlive it.
    m_slide.Kill();
    AUIPanel::OnDestroy();
}

// ---- pages and cards -----------------------------------------------------------------------------

const std::vector<std::shared_ptr<Skin>>* ShopPanel::SkinsOfPage(int type) {
    return ApplicationManager::assets().SkinsOfType(type);
}

ShopCard* ShopPanel::Card(std::int32_t id) const {
    const auto it = m_itemShopCards.find(id);
    return it == m_itemShopCards.end() ? nullptr : it->second.Get();
}

void ShopPanel::SetCardState(std::int32_t id, ShopCard::State state) {
    if (ShopCard* card = Card(id)) card->SetState(state);
}

// Out of range numbers are clamped, so 3 gives page 2 and -1 gives page 0, and the arrow pointing
// past an end is hidden. Turning a page leaves m_selectedItemId, m_selectedItemType and the
// preview as they were.
void ShopPanel::SetPanel(int itemType) {
    m_selectedPanelType = std::clamp(itemType, 0, kPages - 1);
    const int page = m_selectedPanelType;
    SetShown(m_navButtonLeft ? &m_navButtonLeft->GetObject() : nullptr, itemType > 0);
    SetShown(m_navButtonRight ? &m_navButtonRight->GetObject() : nullptr, itemType < kPages - 1);
    for (auto& panel : m_SkinPanels)
        SetShown(panel.Get(), false);
    if (static_cast<std::size_t>(page) < m_SkinPanels.size()) SetShown(m_SkinPanels[page].Get(), true);
    const GameDatas& datas = ApplicationManager::datas();
    const auto* skins = SkinsOfPage(page);
    // Each card keeps its id and takes the skin of that id on the new page; past the end of the
    // catalogue its picture is cleared. Id and type must both match the saved choice: with common
    // skin 2 chosen, card 2 is not Selected on the rare page.
    for (auto& [id, card] : m_itemShopCards) {
        if (!card) continue;
        const auto index = static_cast<std::size_t>(id);
        const auto preview = skins && index < skins->size() && (*skins)[index] ? (*skins)[index]->SkinPreview()
                                                                              : nullptr;
        card->Configure(id, preview, id == datas.selectedSkinId() && datas.selectedSkinType() == page,
                        datas.IsSkinUnlocked(page, id));
    }
    if (m_pageIndicator) m_pageIndicator->UpdateView(page);
}

void ShopPanel::NextPanel() {
    SetPanel(m_selectedPanelType + 1);
}

void ShopPanel::PrevPanel() {
    SetPanel(m_selectedPanelType - 1);
}

// A tap on a locked skin only changes the preview; an owned one also becomes the saved choice. The
// early return compares the page too, because the same id names a different skin on each page.
void ShopPanel::OnItemSelect(std::int32_t itemId) {
    const int page = m_selectedPanelType;
    if (itemId == m_selectedItemId && m_selectedItemType == page) return;
    m_selectedItemId = itemId;
    m_selectedItemType = page;
    GameDatas& datas = ApplicationManager::datas();
    if (datas.IsSkinUnlocked(page, itemId)) {
        // Must run before selectedSkinId is overwritten, and only if the old choice is on this
        // page. With rare skin 2 chosen and common skin 5 tapped, card 2 shows a common skin and
        // has to keep its state.
        if (datas.selectedSkinType() == page) SetCardState(datas.selectedSkinId(), ShopCard::State::Unlocked);
        datas.selectedSkinId(itemId);
        datas.selectedSkinType(page);
        ApplicationManager::SaveGameDatas();
        onItemSelect(itemId);
        SetCardState(itemId, ShopCard::State::Selected);
    }
    // Comes after the state change, because the preview takes its look from the card's state.
    UpdatePreview(itemId);
}

void ShopPanel::ShowPreviewMaterial(float effectAmount) {
    if (m_itemPreview && m_itemPreview->material)
        m_itemPreview->material->SetFloat(engine::kDesaturateAmount, effectAmount);
}

// The picture comes from the catalogue of m_selectedItemType, the look from the card with this id,
// so that card must be showing the same page. An id without a card looks locked, and one outside
// the catalogue keeps the former picture.
void ShopPanel::UpdatePreview(std::int32_t itemId) {
    if (engine::Image* preview = m_itemPreview.Get()) {
        const auto* skins = SkinsOfPage(m_selectedItemType);
        const auto index = static_cast<std::size_t>(itemId);
        if (skins && itemId >= 0 && index < skins->size() && (*skins)[index])
            preview->sprite.texture = (*skins)[index]->SkinPreview();
    }
    const ShopCard* card = Card(itemId);
    const ShopCard::State state = card ? card->CurrentState() : ShopCard::State::Locked;
    if (state == ShopCard::State::Locked) {
        // The locked skin stays in view, greyed under its padlock.
        ShowPreviewMaterial(ShopCard::kLockedEffectAmount);
        if (m_itemPreview) m_itemPreview->color = m_itemPreviewColor;
        if (m_itemPreviewParticleSystem) m_itemPreviewParticleSystem->Stop(true);
        SetShown(m_itemPreviewLocked ? &m_itemPreviewLocked->GetObject() : nullptr, true);
        if (m_sunburst) m_sunburst->color.a = 0;
    } else if (state != ShopCard::State::Randomize) {
        ShowPreviewMaterial(0);
        if (m_itemPreview) m_itemPreview->color = {1, 1, 1, 1};
        if (m_itemPreviewParticleSystem) m_itemPreviewParticleSystem->Play();
        SetShown(m_itemPreviewLocked ? &m_itemPreviewLocked->GetObject() : nullptr, false);
        if (m_sunburst) m_sunburst->color.a = m_sunburstColor.a;
    }
    if (m_itemPreviewAnimator) m_itemPreviewAnimator->SetTrigger("Bounce");
}

// ---- labels and buttons --------------------------------------------------------------------------

void ShopPanel::UpdateCoinCount() {
    const std::uint64_t coins = ApplicationManager::datas().coins();
    if (m_coinsText) m_coinsText->text = ShortNumber(coins);
    if (onChangeCoin) onChangeCoin(coins);
}

void ShopPanel::UpdateSkinPrice() {
    // The index is the number of owned common skins less one, so with one owned the price is
    // GetItemPrice(0). Both the button check and the purchase use m_itemPrice, so it must be
    // refreshed whenever a common skin is unlocked.
    m_itemPrice = ApplicationManager::config().GetItemPrice(ApplicationManager::datas().getUnlockedSkinCount(kCommon) - 1);
    if (m_priceText) m_priceText->text = ShortNumber(m_itemPrice);
}

void ShopPanel::CheckBuyButtonState() {
    const GameDatas& datas = ApplicationManager::datas();
    const bool lockedLeft = static_cast<std::size_t>(datas.getUnlockedSkinCount(kCommon)) < CatalogueSize(kCommon);
    if (m_buyButton) m_buyButton->isInteractable(lockedLeft && datas.coins() >= m_itemPrice);
}

void ShopPanel::ChestRewardButtonState() {
    const bool lockedLeft =
        static_cast<std::size_t>(ApplicationManager::datas().getUnlockedSkinCount(kRare)) < CatalogueSize(kRare);
    SetShown(m_rewardButton ? &m_rewardButton->GetObject() : nullptr, lockedLeft);
}

// The ids come in ascending order, and the highlight later walks the cards in the order of this
// list.
std::vector<std::int32_t> ShopPanel::GetLockedItem(int itemType) const {
    std::vector<std::int32_t> locked;
    const GameDatas& datas = ApplicationManager::datas();
    const auto count = static_cast<std::int32_t>(CatalogueSize(itemType));
    for (std::int32_t id = 0; id < count; ++id)
        if (!datas.IsSkinUnlocked(itemType, id)) locked.push_back(id);
    return locked;
}

// ---- unlocking -----------------------------------------------------------------------------------

std::optional<ShopPanel::Unlock> ShopPanel::Draw(int type, std::vector<std::int32_t> locked, bool firstDraw,
                                                 std::int32_t firstId) {
    // With locked ids 1, 4 and 6 and a random place of 2, skin 6 is won. If it is the first draw
    // and firstId is 4, the place becomes 1 and skin 4 is won.
    if (locked.empty()) return std::nullopt;
    Unlock unlock;
    unlock.type = type;
    unlock.place = static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(locked.size())));
    // The first unlock shows off a chosen skin, unless that one is owned already or does not exist.
    const auto first = std::find(locked.begin(), locked.end(), firstId);
    if (firstDraw && first != locked.end()) unlock.place = static_cast<std::size_t>(first - locked.begin());
    // Read before the next line moves the list away.
    unlock.won = locked[unlock.place];
    unlock.locked = std::move(locked);
    return unlock;
}

void ShopPanel::OnClickBuyButton() {
    GameDatas& datas = ApplicationManager::datas();
    if (m_unlock || datas.coins() < m_itemPrice) return;
    // Coins always buy a common skin, whichever page is shown.
    std::vector<std::int32_t> locked = GetLockedItem(kCommon);
    // Worked out before the list moves into Draw. With 10 common skins, 9 locked ones mean a
    // single skin is owned, so the configured first skin is preferred.
    const bool onlyStarterOwned = locked.size() + 1 == CatalogueSize(kCommon);
    std::optional<Unlock> unlock =
        Draw(kCommon, std::move(locked), onlyStarterOwned, ApplicationManager::config().shop.firstCommonSkinToUnlockID);
    if (!unlock) return;
    if (m_buyButton) m_buyButton->isInteractable(false);
    // Stays ahead of UnlockSkin: SetPanel reads the saved data and would show the won card as
    // unlocked before the highlight has run.
    if (m_selectedPanelType != kCommon) SetPanel(kCommon);
    datas.UnlockSkin(kCommon, unlock->won);
    // Charges the old price, so it must precede UpdateSkinPrice, which replaces m_itemPrice with
    // the price of the next skin. Saving before the highlight keeps skin and payment even if the
    // game ends during it.
    ApplicationManager::RemoveCoins(m_itemPrice);
    UpdateCoinCount();
    UpdateSkinPrice();
    datas.SaveDatas();
    StartUnlock(std::move(*unlock));
}

void ShopPanel::OnClickRewardButton() {
    if (m_unlock) return;
    // When the request is refused it is dropped and the button stays usable; otherwise the button
    // goes off, so a second tap cannot ask again.
    if (!m_reward.Ask(this, &ShopPanel::OnRewardedFinished, "shop unlock skin")) {
        m_reward.Forget();
        return;
    }
    if (m_rewardButton) m_rewardButton->isInteractable(false);
}

void ShopPanel::OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent) {
    // An event is ignored when no request is pending, as after OnDisable has forgotten it, or when
    // the panel is not active.
    if (!m_reward.Pending() || !GetObject().ActiveInHierarchy()) return;
    if (adEvent == AdsManagement::RewardedVideoEvent::Failed) {
        m_reward.Forget();
        if (m_rewardButton) m_rewardButton->isInteractable(true);
        return;
    }
    if (m_reward.Granted(adEvent)) UnlockRandomRVSkin();
}

void ShopPanel::UnlockRandomRVSkin() {
    if (m_unlock) return;
    // The video always grants a rare skin, whichever page is shown.
    std::vector<std::int32_t> locked = GetLockedItem(kRare);
    // The first rare draw is the one with no rare skin owned, whereas the common draw expects one
    // to be owned already.
    const bool noneOwned = locked.size() == CatalogueSize(kRare);
    std::optional<Unlock> unlock =
        Draw(kRare, std::move(locked), noneOwned, ApplicationManager::config().shop.firstRareSkinToUnlockID);
    if (!unlock) {
        if (m_rewardButton) m_rewardButton->isInteractable(true);
        return;
    }
    if (m_selectedPanelType != kRare) SetPanel(kRare);
    GameDatas& datas = ApplicationManager::datas();
    datas.UnlockSkin(kRare, unlock->won);
    datas.SaveDatas();
    GetWorld().GetPlatform().GetAnalytics().ItemAcquired(engine::Analytics::Currency::Soft, 1, "skin",
                                                          "skin_" + std::to_string(unlock->won),
                                                          {.transactionContext = "Store"});
    StartUnlock(std::move(*unlock));
}

void ShopPanel::StartUnlock(Unlock unlock) {
    SetShown(m_modal.Get(), true);
    // A single locked skin leaves nothing to choose between, so it goes straight to FinishUnlock.
    // The size is read before the unlock is moved into m_unlock, which both paths need to be set.
    const bool walk = unlock.locked.size() >= 2;
    m_unlock = std::move(unlock);
    if (walk && GetObject().ActiveInHierarchy())
        StartCoroutine(HighlightWalk());
    else
        FinishUnlock();
}

engine::Coroutine ShopPanel::HighlightWalk() {
    // A copy, because OnDisable can make FinishUnlock reset m_unlock while the walk is waiting.
    const std::vector<std::int32_t> locked = m_unlock->locked;
    const auto n = static_cast<int>(locked.size());
    // With 4 locked cards, place 1 and 30 steps, (30 - 1) % 4 is 1, so start is 3 and the last
    // hop, i = 29, lands on (3 + 29) % 4 = 0, right before place 1. StartUnlock lets only lists of
    // two or more in, so n is not zero.
    const int place = static_cast<int>(m_unlock->place);
    // Starts where the 30th hop lands just before the won card.
    const int start = (n - ((kWalkSteps - place) % n)) % n;
    const bool vibrate = ApplicationManager::datas().isVibrationActive();
    float pause = kFirstPause;
    std::optional<std::int32_t> previous;
    for (int i = 0; i < kWalkSteps; ++i) {
        if (previous) SetCardState(*previous, ShopCard::State::Locked);
        previous = locked[static_cast<std::size_t>((start + i) % n)];
        SetCardState(*previous, ShopCard::State::Randomize);
        if (vibrate) GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Light, "ShopPanel");
        // Multiplied before the wait, so even the first pause is kFirstPause times kPauseGrowth.
        pause *= kPauseGrowth;
        co_await engine::WaitForSeconds{pause};
    }
    if (previous) SetCardState(*previous, ShopCard::State::Locked);
    FinishUnlock();
}

void ShopPanel::FinishUnlock() {
    if (!m_unlock) return;
    // Taken out and reset before anything else, so a second call for the same unlock returns at
    // once and the buttons accept a new one.
    const Unlock unlock = std::move(*m_unlock);
    m_unlock.reset();
    // A walk that was cut short leaves a card highlighted; it goes back to Locked here.
    for (const std::int32_t id : unlock.locked)
        if (ShopCard* card = Card(id); card && card->CurrentState() == ShopCard::State::Randomize)
            card->SetState(ShopCard::State::Locked);
    SetShown(m_modal.Get(), false);
    if (unlock.type == kCommon) {
        // The button has been off since the purchase and comes back only if a common skin is left
        // and the coins cover the new price.
        CheckBuyButtonState();
    } else {
        if (m_rewardButton) m_rewardButton->isInteractable(true);
        ChestRewardButtonState();
    }
    // The won card turns selected even when it was the one previewed last.
    m_selectedItemId = -1;
    // The skin is already unlocked in the data, so this also saves it as the player's choice.
    OnItemSelect(unlock.won);
    onItemSelect(unlock.won);
    GameDatas& datas = ApplicationManager::datas();
    if (datas.isVibrationActive())
        GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Medium, "ShopPanel");
    // Skipped on an inactive panel, where the burst would not be seen.
    if (engine::ParticleSystem* burst = m_unlockFX.Get(); burst && GetObject().ActiveInHierarchy()) {
        burst->GetObject().SetActive(true);
        burst->Play();
    }
    datas.SaveDatas();
}

// ---- leaving -------------------------------------------------------------------------------------

bool ShopPanel::OnBackAction() {
    AnimationOut();
    return false;
}

void ShopPanel::OnBackButtonPressed() {
    SetShown(m_unlockFX ? &m_unlockFX->GetObject() : nullptr, false);
    AnimationOut();
}

void ShopPanel::AnimationIn() {
    m_slide.Kill();
    engine::Transform& transform = GetObject().GetTransform();
    transform.localPosition.x = kSlideX;
    m_slide = engine::DOLocalMoveX(GetWorld(), transform, 0, kSlideInTime).SetEase(engine::Ease::OutBack);
}

// m_closing lets only the first request start the slide; another one would restart it and put off
// the return. OnEnable clears it for the next visit.
void ShopPanel::AnimationOut() {
    if (m_closing) return;
    m_closing = true;
    m_slide.Kill();
    m_slide = engine::DOLocalMoveX(GetWorld(), GetObject().GetTransform(), kSlideX, kSlideOutTime)
                  .SetDelay(kSlideOutDelay)
                  .SetEase(engine::Ease::InBack)
                  .OnComplete([this] { GoBackToMainPanel(); });
}

void ShopPanel::GoBackToMainPanel() {
    // The level has to be above the start level: with a start level of 5, level 5 shows no
    // interstitial and level 6 asks for one.
    if (ApplicationManager::datas().level() > ApplicationManager::config().ads.interstitialStartLevel)
        if (MainSceneManager* scene = SceneManager()) scene->ShowInterstitial();
    auto* manager = dynamic_cast<MainSceneUIManager*>(UIManager());
    if (!manager) return;
    manager->OpenPanel<MainPanel>(true, false);
    manager->SetCurrentPanelAsRoot();
}

} // namespace Tandor::Scene::MainScene::UI
