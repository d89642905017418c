#pragma once
// One chest of the chest room: dealt coins (paying five times the dealt amount) or a skin, opened
// once per visit for a key. An opened chest's button stays non-interactable until the next deal.

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Skin.h"
#include "game/screens/ChestRoomPanel.h"
#include "game/screens/CoinsImagesMovement.h"
#include "game/ui/PushButton.h"

#include <cstdint>
#include <memory>

namespace Tandor::UI {

class ChestBehaviour : public engine::Component {
public:
    using RewardType = Scene::MainScene::UI::ChestRoomPanel::RewardType;
    static constexpr std::int32_t kCoinsFactor = 5; // a coin chest pays five times its dealt amount

    engine::Event<ChestBehaviour&> onClick; // the chest's button was clicked

    // Scene references, set by the content; a missing one is skipped.
    engine::Ref<engine::Animator> m_animator; // states "idle", triggers "open_coins" and "open_skin"
    engine::Ref<PushButton> m_button;
    engine::Ref<engine::Text> m_coinsText;
    engine::Ref<engine::RawImage> m_skinImage;

    void Init(bool isBestReward, std::int32_t coinsAmount, Scene::MainScene::UI::CoinsImagesMovement* cIM);
    void Init(bool isBestReward, std::shared_ptr<Skin> skin);
    void Reveal();                           // opened: locked, animated, a coin chest flies its coins
    void SetInteractable(bool interactable); // applied at once
    void OnClick();                          // logs the click and raises onClick

    RewardType rewardType() const { return m_rewardType; }
    const std::shared_ptr<Skin>& skin() const { return m_skin; }
    std::int32_t coins() const { return m_coins; }
    bool isBestReward() const { return m_isBestReward; }
    bool isRevealed() const { return m_revealed; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void CommonInit();

    engine::Ref<Scene::MainScene::UI::CoinsImagesMovement> m_cIM;
    RewardType m_rewardType = RewardType::NONE;
    bool m_revealed = false;
    bool m_isBestReward = false;
    std::shared_ptr<Skin> m_skin;
    std::int32_t m_coins = 0;
};

} // namespace Tandor::UI
