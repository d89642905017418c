#pragma once
// A label that always shows the player's coin balance.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Tandor::UI {

class UICoinsCounter : public engine::Component {
public:
    // Scene reference, set by the content.
    engine::Ref<engine::Text> m_textTMP;

    void updateCoins(std::uint64_t oldCoins, std::uint64_t newCoins); // shows the new balance

protected:
    void OnStart() override;   // follows the balance from now on
    void OnDestroy() override; // stops following it
};

} // namespace Tandor::UI
