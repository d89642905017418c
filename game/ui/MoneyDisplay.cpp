/*
 * Shows a coin balance in a text label and animates its changes. OnStart subscribes to the coin
 * event and fills the label from the player data. From then on a change event stores its old and
 * new values and, if the object is active and counts by itself, starts the CountUp coroutine. With
 * that setting off, a caller moves the number through AddCoins instead. Both ways go through
 * m_actualValue, which is set before the label is written.
 */
#include "game/ui/MoneyDisplay.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/ApplicationManager.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Tandor::Scene::MainScene::UI {

namespace {

constexpr std::uint64_t kSteps = 10;

// floor(step * distance / kSteps) without the product, which could overflow for large balances.
std::uint64_t ShareOf(std::uint64_t distance, std::uint64_t step) {
    // With distance 25 and step 3 this gives 2 * 3 + 5 * 3 / 10 = 6 + 1 = 7, the floor of 7.5. At
    // step 10 it gives exactly the distance, so a count ends on the balance itself.
    return distance / kSteps * step + distance % kSteps * step / kSteps;
}

} // namespace

void MoneyDisplay::OnStart() {
    ApplicationManager::onCoinsChange.Add(this, &MoneyDisplay::OnCoinsChange);
    InitFromPlayerData();
    m_initialized = true;
}

void MoneyDisplay::OnEnable() {
    // Does nothing until OnStart has made the first fill; later it picks up a balance that changed
    // while the object was hidden.
    if (m_initialized) InitFromPlayerData();
}

void MoneyDisplay::OnDestroy() {
    ApplicationManager::onCoinsChange.Remove(this, &MoneyDisplay::OnCoinsChange);
}

void MoneyDisplay::InitFromPlayerData() {
    // Without a root the scene is on its way back to the start-up scene: nothing to show.
    if (!ApplicationManager::isInitialized()) return;
    const GameDatas& datas = ApplicationManager::datas();
    OnCoinsDisplayInit(datas.oldCoins(), datas.coins());
}

void MoneyDisplay::OnCoinsDisplayInit(std::uint64_t oldValue, std::uint64_t newValue) {
    m_oldValue = oldValue;
    m_newValue = newValue;
    m_actualValue = m_isAutonomousOnStart ? newValue : oldValue;
    Show(m_actualValue);
}

void MoneyDisplay::OnCoinsChange(std::uint64_t oldValue, std::uint64_t newValue) {
    OnCoinsDisplayUpdate(oldValue, newValue);
}

void MoneyDisplay::OnCoinsDisplayUpdate(std::uint64_t oldValue, std::uint64_t newValue) {
    m_oldValue = oldValue;
    m_newValue = newValue;
    if (!GetObject().ActiveInHierarchy() || !m_isAutonomousOnUpdate) return;
    m_actualValue = oldValue;
    Show(oldValue);
    StartCoroutine(CountUp());
}

engine::Coroutine MoneyDisplay::CountUp() {
    // Copied, because a later change overwrites m_oldValue while this coroutine is suspended.
    const std::uint64_t start = m_oldValue;
    if (engine::Text* label = m_moneyText.Get()) {
        engine::Transform& scaled = label->GetTransform();
        // An earlier bounce still running on this transform would fight the new one over the
        // scale.
        engine::Tweens::Kill(GetWorld(), &scaled);
        engine::Tweens::CreateSequence(GetWorld())
            .SetTarget(&scaled)
            .Append(engine::DOScale(GetWorld(), scaled, 0.85f, 0.1f).SetEase(engine::Ease::OutCubic))
            .Append(engine::DOScale(GetWorld(), scaled, 1.1f, 0.1f).SetEase(engine::Ease::OutCubic))
            .Append(engine::DOScale(GetWorld(), scaled, 1.f, 0.1f).SetEase(engine::Ease::OutBounce));
    }
    // The branch on direction keeps the unsigned subtraction from wrapping when the balance falls.
    // From 100 to 150 the steps show 105, 110 and so on up to 150.
    for (std::uint64_t step = 1; step <= kSteps; ++step) {
        // The end is read at every step: a change during the count redirects what is left of it.
        m_actualValue = start < m_newValue ? start + ShareOf(m_newValue - start, step)
                                           : start - ShareOf(start - m_newValue, step);
        Show(m_actualValue);
        co_await engine::WaitForSeconds{0.1};
    }
}

void MoneyDisplay::AddCoins(std::uint64_t count) {
    // Adds no more than the room left below the type's maximum, so the sum stops there instead of
    // wrapping to a small number.
    m_actualValue += std::min(count, std::numeric_limits<std::uint64_t>::max() - m_actualValue);
    Show(m_actualValue);
    if (ApplicationManager::isInitialized() && ApplicationManager::datas().isVibrationActive())
        GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Light);
}

void MoneyDisplay::Show(std::uint64_t value) {
    if (engine::Text* label = m_moneyText.Get()) label->text = std::to_string(value);
}

} // namespace Tandor::Scene::MainScene::UI
