/*
 * Turns a result percentage into stars, pays the wallet and animates the gold text. Init comes
 * first, since it pays and records the total that ShowCoins then counts up to; the count itself
 * changes only the text.
 */
#include "game/screens/WinPopup.h"

#include "engine/core/Time.h"
#include "game/app/ApplicationManager.h"

#include <cmath>

namespace Tandor::Scene::MainScene::UI {

namespace {
constexpr float kStarStep = 30;         // percent per star
constexpr std::uint64_t kStarGold = 50; // coins per star shown
constexpr float kCountSeconds = 0.75f;
} // namespace

void WinPopup::Init(float percentage) {
    m_goldToEarn = 0;
    ShowGold(0);
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        // At 65 percent, stars 0 and 1 (30 and 60) are reached and star 2 (90) is not, so 100
        // coins are paid.
        const bool reached = kStarStep * static_cast<float>(i + 1) <= percentage;
        if (engine::Object* star = m_stars[i].Get()) star->SetActive(reached);
        if (!reached) continue;
        // Paid even when the star's object is missing, and paid again by each further call of
        // Init.
        ApplicationManager::AddCoins(kStarGold);
        m_goldToEarn += static_cast<float>(kStarGold);
    }
}

void WinPopup::ShowCoins() {
    StopCoroutine(m_count); // a second start counts again from 0
    m_count = StartCoroutine(BlendNumbersCoroutine());
}

engine::Coroutine WinPopup::BlendNumbersCoroutine() {
    // Copied, so the target stays fixed while this count runs.
    const float gold = m_goldToEarn;
    float elapsed = 0;
    // nearbyint sends halves to the even neighbour: 37.5 shows 38, 62.5 shows 62.
    ShowGold(std::nearbyint(gold * elapsed / kCountSeconds));
    co_await engine::WaitForNextFrame{};
    while (true) {
        elapsed += GetTime().deltaTime;
        if (elapsed >= kCountSeconds) {
            ShowGold(gold);
            co_return;
        }
        ShowGold(std::nearbyint(gold * elapsed / kCountSeconds));
        co_await engine::WaitForNextFrame{};
    }
}

void WinPopup::ShowGold(float value) {
    if (m_goldText) m_goldText->text = ApplicationManager::currentCulture().FormatGeneral(value);
}

} // namespace Tandor::Scene::MainScene::UI
