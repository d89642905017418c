#pragma once
// The skin shop: a page per rarity with a card per skin, a large preview of the card last tapped,
// BUY (a random locked common skin for coins, at the growing price) and a rewarded video (a random
// locked rare skin). An unlock is paid and saved at once; then a highlight hops over the locked
// cards with growing pauses, and the won card turns selected. Only an owned skin is ever saved as
// the selection. Back slides the panel out to the main menu, once however often it is pressed.

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Skin.h"
#include "game/screens/PageIndicator.h"
#include "game/screens/ShopCard.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/RewardedRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace AdsManagement {
enum class RewardedVideoEvent;
} // namespace AdsManagement

namespace Tandor::Scene::MainScene::UI {

class ShopPanel : public ::Tandor::UI::AUIPanel {
public:
    static constexpr int kWalkSteps = 30;
    static constexpr float kFirstPause = 0.015f; // seconds, grown before each wait
    static constexpr float kPauseGrowth = 1.1f;
    static constexpr float kSlideX = 1680;       // canvas units right of the screen
    static constexpr float kSlideInTime = 0.5f;  // seconds
    static constexpr float kSlideOutDelay = 0.2f;
    static constexpr float kSlideOutTime = 0.4f;

    // Scene references, set by the content; a missing one is skipped.
    engine::Ref<engine::Text> m_coinsText;
    engine::Ref<engine::Text> m_priceText;
    engine::Ref<::Tandor::UI::PushButton> m_buyButton;
    engine::Ref<::Tandor::UI::PushButton> m_rewardButton; // a rewarded-video button
    engine::Ref<::Tandor::UI::PushButton> m_navButtonLeft;
    engine::Ref<::Tandor::UI::PushButton> m_navButtonRight;
    engine::Ref<ShopCard> m_shopCardTemplate;     // copied once per card, into the grid
    engine::Ref<engine::Object> m_shopCardParents; // the grid
    engine::Ref<engine::Object> m_modal;           // swallows the pointer while an unlock runs
    engine::Ref<engine::Image> m_itemPreview;
    engine::Ref<engine::Animator> m_itemPreviewAnimator; // with the trigger "Bounce"
    engine::Ref<engine::Image> m_itemPreviewLocked;      // the padlock over a locked preview
    engine::Color m_itemPreviewColor{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::ParticleSystem> m_itemPreviewParticleSystem; // sparkles behind an owned preview
    engine::Ref<engine::Image> m_sunburst;
    engine::Ref<engine::ParticleSystem> m_unlockFX;
    engine::Ref<engine::Image> m_background;
    engine::Ref<PageIndicator> m_pageIndicator;
    std::vector<engine::Ref<engine::Object>> m_SkinPanels; // one per page, one shown

    static inline engine::Event<std::int32_t> onItemSelect; // an owned skin became the selection
    std::function<void(std::uint64_t)> onChangeCoin;        // optional: the balance shown

    void SetPanel(int itemType); // shows the page, clamped to 0..2; the arrows hide at the ends
    void NextPanel();
    void PrevPanel();
    // A tap on card `itemId` of the page shown: previews it, and selects (and saves) it when owned.
    void OnItemSelect(std::int32_t itemId);
    void UpdatePreview(std::int32_t itemId);
    void UpdateCoinCount();
    void UpdateSkinPrice();        // the next common skin's price
    void CheckBuyButtonState();    // usable while a common skin is locked and the balance covers it
    void ChestRewardButtonState(); // shown while a rare skin is locked
    void OnClickBuyButton();       // a random locked common skin, whatever page is shown
    void OnClickRewardButton();    // asks for the "shop unlock skin" video
    // Rewarded, while the panel is shown and waits for it: a random locked rare skin. Failed makes
    // the button usable again. Other events, and any event once the panel is hidden, do nothing.
    void OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent);
    void UnlockRandomRVSkin(); // the rare page, and a rare skin unlocked at once (a granted video)
    std::vector<std::int32_t> GetLockedItem(int itemType) const; // locked ids, increasing
    void GoBackToMainPanel();
    bool OnBackAction() override; // slides out; the manager does not navigate
    void OnBackButtonPressed() override;
    void AnimationIn();
    void AnimationOut(); // once: further calls while sliding out do nothing

    int selectedPanelType() const { return m_selectedPanelType; }
    std::int32_t selectedItemId() const { return m_selectedItemId; }
    std::uint64_t itemPrice() const { return m_itemPrice; }
    bool unlocking() const { return m_unlock.has_value(); }
    ShopCard* Card(std::int32_t id) const; // none when the grid has no such card

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override; // an unlock cut short by the hide takes its final step here
    void OnDestroy() override;

private:
    struct Unlock {
        int type = 0;
        std::int32_t won = 0;
        std::size_t place = 0; // of `won` in `locked`
        std::vector<std::int32_t> locked;
    };

    // Draws from the locked ids of `type`; the fixed first id wins while `firstDraw`, if locked.
    static std::optional<Unlock> Draw(int type, std::vector<std::int32_t> locked, bool firstDraw,
                                      std::int32_t firstId);
    void StartUnlock(Unlock unlock); // the walk, then FinishUnlock
    engine::Coroutine HighlightWalk();
    void FinishUnlock();
    void SetCardState(std::int32_t id, ShopCard::State state);
    static const std::vector<std::shared_ptr<Skin>>* SkinsOfPage(int type);
    void ShowPreviewMaterial(float effectAmount);

    std::map<std::int32_t, engine::Ref<ShopCard>> m_itemShopCards;
    std::int32_t m_selectedItemId = 0;
    std::int32_t m_selectedItemType = 0;
    int m_selectedPanelType = 0;
    std::uint64_t m_itemPrice = 130;
    engine::Color m_sunburstColor{1, 1, 1, 1};
    float m_backgroundAlpha = 1;
    bool m_closing = false;
    ::Tandor::UI::RewardedRequest m_reward;
    std::optional<Unlock> m_unlock; // paid and saved, its final step still to come
    engine::Tween m_slide;
};

} // namespace Tandor::Scene::MainScene::UI
