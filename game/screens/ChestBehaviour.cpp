/*
 * Turns a dealt reward into what one chest shows and later hands over. ChestRoomPanel calls one
 * Init overload per deal, hears of clicks through onClick and answers with Reveal. The payout
 * stays with the panel, which reads the reward type, coins and skin from here.
 */
#include "game/screens/ChestBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/math/SaturatingCast.h"

namespace Tandor::UI {

void ChestBehaviour::OnStart() {
    if (m_button) m_button->onClick.Add(this, &ChestBehaviour::OnClick);
}

void ChestBehaviour::OnDestroy() {
    if (m_button) m_button->onClick.Remove(this, &ChestBehaviour::OnClick);
}

void ChestBehaviour::Init(bool isBestReward, std::int32_t coinsAmount,
                          Scene::MainScene::UI::CoinsImagesMovement* cIM) {
    m_isBestReward = isBestReward;
    m_rewardType = RewardType::COINS;
    m_skin.reset();
    // Multiplied as double, then capped at the int32 limits, so a huge dealt amount cannot
    // overflow; 20 dealt pays 100.
    m_coins = engine::SaturatingCast<std::int32_t>(static_cast<double>(coinsAmount) * kCoinsFactor);
    if (m_coinsText) m_coinsText->text = std::to_string(m_coins);
    m_cIM = cIM;
    if (cIM) cIM->count(m_coins);
    CommonInit();
}

void ChestBehaviour::Init(bool isBestReward, std::shared_ptr<Skin> skin) {
    m_isBestReward = isBestReward;
    m_rewardType = RewardType::SKIN;
    m_coins = 0;
    if (m_skinImage) m_skinImage->texture = skin ? skin->SkinPreview() : nullptr;
    // Moved last: the preview above still reads skin, which is null after the move.
    m_skin = std::move(skin);
    CommonInit();
}

void ChestBehaviour::CommonInit() {
    SetInteractable(true);
    m_revealed = false;
    // From a random point of the idle loop, so the chests do not move in step.
    if (m_animator) m_animator->Play("idle", engine::Random::Shared().Range(0.f, 1.f));
}

void ChestBehaviour::Reveal() {
    m_revealed = true;
    SetInteractable(false);
    if (m_rewardType == RewardType::SKIN) {
        if (m_animator) m_animator->SetTrigger("open_skin");
        // Leaves before the flyout: m_cIM may still point to the one from an earlier coin deal,
        // and a skin must not send coins flying.
        return;
    }
    if (m_animator) m_animator->SetTrigger("open_coins");
    if (m_cIM) m_cIM->Play();
}

void ChestBehaviour::SetInteractable(bool interactable) {
    if (!m_button) return;
    m_button->isInteractable(interactable);
}

void ChestBehaviour::OnClick() {
    const std::string& name = GetObject().Name();
    engine::Log::Info("OnClick " + name);
    if (onClick.Empty()) return;
    engine::Log::Info("Event sent " + name);
    onClick(*this);
}

} // namespace Tandor::UI
