#pragma once
// The chest room: nine chests, one of them (at random) holding the best reward that a preview shows
// from the start, a skin or a large coin amount; the others small coin amounts. Three keys open
// three chests; a rewarded video refills them, at most twice. Only once no key is left may the
// player leave: to the shop when the best reward was a skin and was found, else to the main menu.
// A won skin is unlocked, selected and saved at once.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Skin.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/MoneyDisplay.h"
#include "game/ui/PushButton.h"
#include "game/ui/RewardedRequest.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace AdsManagement {
enum class RewardedVideoEvent;
} // namespace AdsManagement

namespace Tandor::UI {
class ChestBehaviour;
} // namespace Tandor::UI

namespace Tandor::Scene::MainScene::UI {

class CoinsImagesMovement;
class MainSceneUIManager;

class ChestRoomPanel : public ::Tandor::UI::AUIPanel {
public:
    enum class RewardType { NONE = 0, SKIN = 1, COINS = 2 };
    static constexpr std::int32_t kKeysPerVisit = 3;         // and per rewarded refill
    static constexpr std::int32_t kMaxUsedKeysForRefill = 6; // past this the refill is not offered

    // Scene references, set by the content; a missing one is skipped.
    engine::Ref<::Tandor::UI::PushButton> m_mainMenuButton;
    engine::Ref<MoneyDisplay> m_moneyDisplay;
    engine::Ref<engine::Image> m_bestRewardCheck; // enabled once the best chest is opened
    engine::Ref<engine::Object> m_coinsRewardHolder;
    engine::Ref<engine::Text> m_coinsRewardText;
    engine::Ref<engine::Object> m_skinRewardHolder;
    engine::Ref<engine::RawImage> m_skinRewardImage;
    std::vector<engine::Ref<::Tandor::UI::ChestBehaviour>> m_chestBehaviours;
    std::vector<engine::Ref<CoinsImagesMovement>> m_chestCoinsImagesSystem; // by chest index
    engine::Ref<engine::Object> m_keysHolder;
    std::vector<engine::Ref<engine::Image>> m_keysOn;           // key i lit while i < the keys left
    engine::Ref<::Tandor::UI::PushButton> m_rewardedKeysButton; // a rewarded-video button

    MainSceneUIManager* UIManager() const; // the manager, none if of another class

    void InitChests();                            // deals the best reward and the small amounts anew
    void UpdateKeysDisplay();                     // the keys, and the buttons that depend on them
    void SetChestInteractable(bool interactable); // true unlocks only the chests not yet opened
    void ChestBehaviourClicked(::Tandor::UI::ChestBehaviour& chest); // a key for the chest, if any
    void AddCoins(std::int32_t coins);
    void UnlockSkins(const std::shared_ptr<Skin>& skin); // an epic skin, owned and selected
    void OnCoinsReachTarget();
    void OnRewardedKeysButtonClicked(); // asks for the "3 more keys" video
    // Rewarded, while this visit waits for it: three keys. Other events, and any event once the
    // room has been left, do nothing.
    void OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent);
    void OnMainMenuButtonClicked(); // leaves the room
    bool OnBackAction() override;   // leaves only when no key is left; never navigates back itself

    RewardType bestRewardType() const { return m_bestRewardType; }
    const std::shared_ptr<Skin>& winnable() const { return m_winnable; }
    std::int32_t remainingKeys() const { return m_remainingKeys; }
    std::int32_t usedKeys() const { return m_usedKeys; }
    bool canQuit() const { return m_canQuit; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Skin> DrawWinnableSkin() const;
    void OpenNextPanel(bool skinWon);

    RewardType m_bestRewardType = RewardType::NONE;
    std::shared_ptr<Skin> m_winnable;
    std::int32_t m_remainingKeys = 0;
    std::int32_t m_usedKeys = 0;
    bool m_isInitialized = false;
    bool m_canQuit = false;
    ::Tandor::UI::RewardedRequest m_reward; // a "3 more keys" video was asked for during this visit
};

} // namespace Tandor::Scene::MainScene::UI
