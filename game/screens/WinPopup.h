#pragma once
// The popup of a won level: the stars the result reached, 50 coins paid for each, and the gold
// counted up on screen. Closing it runs the opener's onClosed listeners (back to the main menu).

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/AClosablePopup.h"

#include <vector>

namespace Tandor::Scene::MainScene::UI {

class WinPopup : public ::Tandor::UI::AClosablePopup {
public:
    // Scene references, set by the content.
    engine::Ref<engine::RawImage> m_before; // its texture is a scene setting
    engine::Ref<engine::RawImage> m_after;
    std::vector<engine::Ref<engine::Object>> m_stars; // in order
    engine::Ref<engine::Text> m_goldText;

    // Star i shows when 30 x (i + 1) <= percentage and pays 50 coins into the wallet at once; the
    // gold text starts again at "0".
    void Init(float percentage);
    // Counts the gold text from 0 up to the gold paid by Init over 0.75 s (nearest integer, halves
    // to even), ending on the exact amount.
    void ShowCoins();

    float goldToEarn() const { return m_goldToEarn; } // the gold paid by the last Init

private:
    engine::Coroutine BlendNumbersCoroutine();
    void ShowGold(float value);

    float m_goldToEarn = 0;
    engine::CoroutineId m_count; // the running gold count
};

} // namespace Tandor::Scene::MainScene::UI
