#pragma once
// The main menu's shop button with its badge: the number of common skins the balance pays for in a
// row at the growing prices, shown while at least the next one is affordable and one is locked.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/PushButton.h"

#include <cstdint>
#include <string>

namespace Tandor {
class GameConfig;
} // namespace Tandor

namespace Tandor::Scene::MainScene::UI {

class ShopButton : public engine::Component {
public:
    static constexpr std::uint64_t kMostShown = 99; // a larger count shows as "99+"

    // Scene references, set by the content.
    engine::Ref<::Tandor::UI::PushButton> m_pushButton;
    engine::Ref<engine::Object> m_alertIcon; // the badge
    engine::Ref<engine::Text> m_alertText;   // its count

    bool IsIconVisible() const { return m_alertIcon && m_alertIcon->ActiveSelf(); }
    // The balance, whatever the notification carries: shows or hides the badge with the count.
    void UpdateIconState(std::uint64_t oldValue, std::uint64_t newValue);
    std::string UpdateNotificationCount() const; // AffordableInARow for the saved data, in decimal

    // How many common skins `balance` buys one after another when `owned` are owned, the first at
    // GetItemPrice(owned - 1); not limited to the skins left. Saturates instead of looping.
    static std::uint64_t AffordableInARow(const GameConfig& config, int owned, std::uint64_t balance);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_initialized = false;
};

} // namespace Tandor::Scene::MainScene::UI
