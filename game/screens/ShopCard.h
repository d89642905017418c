#pragma once
// One card of the shop's grid: a skin's picture on a background with a border, and a padlock. Its
// state sets the look; a tap raises onSelect with the card's id. The skin image shades through a
// private copy of its material, so greying one card greys no other.

#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>

namespace Tandor::Scene::MainScene::UI {

class ShopCard : public engine::Cloneable<ShopCard> {
public:
    enum class State { Locked = 0, Unlocked = 1, Selected = 2, Randomize = 3 };

    static constexpr float kLockedEffectAmount = 0.8f; // "_EffectAmount" of a locked picture

    // Scene references and colours, set by the content.
    engine::Ref<engine::Button> m_selectButton;
    engine::Ref<engine::Image> m_skinImage;
    engine::Ref<engine::Image> m_borderImage;
    engine::Ref<engine::Image> m_lockImage;
    engine::Ref<engine::Image> m_background;
    engine::Color m_lockedItemColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color m_unlockedBGColor{1, 1, 1, 1};
    engine::Color m_selectedBGColor{1, 1, 1, 1};
    engine::Color m_randomizeBGColor{1, 1, 1, 1};
    engine::Color m_lockedBGColor{1, 1, 1, 1};
    engine::Color m_unlockedBorderColor{1, 1, 1, 1};
    engine::Color m_selectedBorderColor{1, 1, 1, 1};
    engine::Color m_randomizeBorderColor{1, 1, 1, 1};
    engine::Color m_lockedBorderColor{1, 1, 1, 1};

    engine::Event<std::int32_t> onSelect; // the card was tapped: its id

    ShopCard() = default;
    ShopCard(const ShopCard& other); // the settings and references, not the listeners

    // The card shows skin `skinId` with `skinPreview`: Selected, else Unlocked when owned, else Locked.
    void Configure(std::int32_t skinId, const std::shared_ptr<engine::Texture2D>& skinPreview, bool isSelected,
                   bool isUnlocked);
    void SetState(State state);
    State CurrentState() const { return m_currentState; }
    std::int32_t id() const { return m_id; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSelectClicked();

    std::int32_t m_id = 0;
    State m_currentState = State::Locked;
};

} // namespace Tandor::Scene::MainScene::UI
