#pragma once
// The main menu: the level number, the coin balance and the start, shop and settings buttons. It is
// the root of the panel history. At its first frame it keeps the scene behind a cover until the
// start-up splash is over and offers the coins earned while the game was closed.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/PushButton.h"

#include <cstdint>

namespace Tandor::Scene::MainScene::UI {

class MainSceneUIManager;

class MainPanel : public ::Tandor::UI::AUIPanel {
public:
    // Scene references, set by the content.
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Object> m_secureSplashScreenImage; // the cover, hidden 1 s after the splash
    engine::Ref<::Tandor::UI::PushButton> m_startButton;
    engine::Ref<::Tandor::UI::PushButton> m_shopButton;
    engine::Ref<::Tandor::UI::PushButton> m_settingsButton;

    MainSceneUIManager* UIManager() const; // the manager, none if of another class

    bool OnBackAction() override { return false; } // back on the main menu does nothing

    void UpdateLevelDisplay(); // "Level " and the saved level index plus 1
    // The balance from the player data, whatever the notification carries, with a bounce.
    void UpdateCoinsDisplay(std::uint64_t oldValue, std::uint64_t newValue);
    void CheckOfflineEarning(); // opens OfflineEarningPopup after at least an hour away
    void OnUTCTimeUpdated();    // checks the offline earning again

    void OnClickStart();        // the HUD with history, then the level starts
    void OnButtonShopClicked(); // the shop, on the page of ShopStartPage()
    void OnSettingsClicked();   // the settings popup

    // The shop page the shop button opens: 1 (rare) once every common skin is owned or while the
    // balance is below the next common price, else 0 (common).
    int ShopStartPage() const;

    bool initialized() const { return m_initialized; } // the first-frame set-up ran

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Coroutine HideCoverAfterSplash();

    bool m_initialized = false;
    engine::Sequence m_bounceSequence; // the last coin-label bounce
};

} // namespace Tandor::Scene::MainScene::UI
