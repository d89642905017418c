#pragma once
// The animated coin counter of the reward screens. On a balance change it counts from the old to
// the new balance in ten steps 0.1 s apart, with a bounce; or, set not autonomous, it is advanced
// as the fly-out coins arrive, by one coin or by each arrival's share. Numbers are plain digits.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Tandor::Scene::MainScene::UI {

class MoneyDisplay : public engine::Component {
public:
    // Scene reference and settings, set by the content.
    engine::Ref<engine::Text> m_moneyText;
    bool m_isAutonomousOnStart = true;  // (re)initialised showing the new balance, else the previous one
    bool m_isAutonomousOnUpdate = true; // counts by itself when the balance changes while shown

    void OnCoinsDisplayInit(std::uint64_t oldValue, std::uint64_t newValue);   // shows one, no count
    void OnCoinsDisplayUpdate(std::uint64_t oldValue, std::uint64_t newValue); // counts while shown
    void OnCoinsChange(std::uint64_t oldValue, std::uint64_t newValue);        // the balance changed
    void AddOneCoin() { AddCoins(1); }
    void AddCoins(std::uint64_t count); // more coins shown, with a light haptic when vibrations are on

    std::uint64_t actualValue() const { return m_actualValue; } // the value shown

protected:
    void OnStart() override;   // follows the balance; shows it from the player data
    void OnEnable() override;  // shown again: re-reads the player data
    void OnDestroy() override; // stops following the balance

private:
    engine::Coroutine CountUp();
    void InitFromPlayerData();
    void Show(std::uint64_t value);

    bool m_initialized = false;
    std::uint64_t m_actualValue = 0;
    std::uint64_t m_oldValue = 0;
    std::uint64_t m_newValue = 0;
};

} // namespace Tandor::Scene::MainScene::UI
