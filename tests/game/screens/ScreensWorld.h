#pragma once
// The main scene in miniature for the screens: the application root, the gameplay controller with
// work-free authored levels (a started level is won at once), the effects manager, and a canvas with
// the UI manager, the main menu, the HUD and the popups, each with just the references its behaviour
// needs. It is loaded as one scene, as the game loads its own, and stepped through its first frames,
// so the main menu is open as the root panel. Destroying it checks that no screen is still
// subscribed to a static event.

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/services/RatePrompt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/ChestBehaviour.h"
#include "game/screens/ChestRoomPanel.h"
#include "game/screens/CollectPopup.h"
#include "game/screens/CollectPopupStars.h"
#include "game/screens/FreeSkinPopup.h"
#include "game/screens/GamePanel.h"
#include "game/screens/LosePopup.h"
#include "game/screens/MainPanel.h"
#include "game/screens/OfflineEarningNotificationPopup.h"
#include "game/screens/OfflineEarningPopup.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/ShopButton.h"
#include "game/screens/ShopPanel.h"
#include "game/screens/VibrateButton.h"
#include "game/screens/WinPopup.h"
#include "game/screens/WinPopupKey.h"
#include "game/screens/WinPopupMoodBar.h"
#include "game/ui/LeaveGamePopup.h"
#include "game/ui/MainSceneManager.h"
#include "game/ui/MainSceneUIManager.h"
#include "game/ui/PushButton.h"
#include "support/engine/HeadlessWorld.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace screens_test {

constexpr std::int64_t kClock = 1704110400; // 2024-01-01 12:00:00 UTC, the device clock at start

struct ScreensOptions {
    std::optional<std::int64_t> absence; // seconds since the saved quit time; none: never quit
    bool offlineEarning = true;          // the configuration's switch
    std::int32_t savedLevel = 0;
    std::uint64_t coins = 0;
    std::int32_t chestSteps = 0; // the saved chest-room key steps
    std::size_t commonSkins = 0; // in the catalogue; the first one is owned from the start
    std::size_t rareSkins = 0;   // in the catalogue, none owned
    std::size_t epicSkins = 0;   // in the catalogue, none owned
    float frameTime = 1.f / 60;
    bool splashShowing = false; // the engine's start-up splash has not finished yet
};

class ScreensWorld : public testing_support::HeadlessWorld {
public:
    explicit ScreensWorld(ScreensOptions options = {});
    ~ScreensWorld();
    ScreensWorld(const ScreensWorld&) = delete;
    ScreensWorld& operator=(const ScreensWorld&) = delete;

    Tandor::GameDatas& Datas() const { return Tandor::ApplicationManager::datas(); }
    // Presses the button at its centre and releases it a frame later, through the pointer input.
    void Click(const Tandor::UI::PushButton& button);
    void StepSeconds(float seconds); // whole frames of the fixed frame time
    void ClickCard(std::int32_t id); // taps the shop's card of that id
    bool IsShown(const engine::Component& screen) const { return screen.GetObject().ActiveInHierarchy(); }
    // Back on the main menu as the root, with no history and no popup: `left` and the HUD hidden.
    void ExpectMainMenuAsRoot(const engine::Component& left) const;
    int MediumHaptics() const;
    Tandor::SavedDatas SaveFile() const; // the save file on disk, once the writes asked for are done

    Tandor::ApplicationManager* root = nullptr;
    Tandor::GameManager* game = nullptr;
    Tandor::Scene::MainScene::MainSceneManager* sceneManager = nullptr;
    Tandor::Scene::MainScene::UI::MainSceneUIManager* ui = nullptr;
    engine::ParticleSystem* coinBurst = nullptr;

    Tandor::Scene::MainScene::UI::MainPanel* mainPanel = nullptr;
    Tandor::Scene::MainScene::UI::VibrateButton* vibrateButton = nullptr;
    engine::Sprite vibrationOn, vibrationOff;

    Tandor::Scene::MainScene::UI::GamePanel* gamePanel = nullptr;
    engine::Animator* miniature = nullptr;
    std::vector<engine::Sprite> missionIcons;

    Tandor::Scene::MainScene::UI::WinPopup* winPopup = nullptr;
    Tandor::Scene::MainScene::UI::SettingsPopup* settingsPopup = nullptr;
    Tandor::Scene::MainScene::UI::OfflineEarningPopup* offlinePopup = nullptr;
    Tandor::Scene::MainScene::UI::OfflineEarningNotificationPopup* notificationPopup = nullptr;
    Tandor::Scene::MainScene::UI::LeaveGamePopup* leavePopup = nullptr;
    Tandor::Scene::MainScene::UI::LosePopup* losePopup = nullptr;
    Tandor::Scene::MainScene::UI::WinPopupKey* winKeyPopup = nullptr;
    Tandor::Scene::MainScene::UI::WinPopupMoodBar* winMoodBarPopup = nullptr;
    Tandor::Scene::MainScene::UI::CollectPopupStars* collectPopup = nullptr;
    Tandor::Scene::MainScene::UI::CollectPopup* moodPopup = nullptr;

    Tandor::Scene::MainScene::UI::ShopButton* shopButton = nullptr;
    Tandor::Scene::MainScene::UI::ShopPanel* shopPanel = nullptr;
    Tandor::Scene::MainScene::UI::FreeSkinPopup* freeSkinPopup = nullptr;
    Tandor::Scene::MainScene::UI::ChestRoomPanel* chestRoom = nullptr;
    Tandor::Scene::MainScene::UI::RatingPopup* ratingPopup = nullptr;
    engine::RatePrompt* ratePrompt = nullptr; // two minutes after the start it may show

private:
    void Build(engine::Scene& scene, const ScreensOptions& options);
    void BuildMainPanel(engine::Object& canvas);
    void BuildGamePanel(engine::Object& canvas);
    void BuildPopups(engine::Object& canvas);
    void BuildShopPanel(engine::Object& canvas);
    void BuildChestRoom(engine::Object& canvas);
    void BuildRatingPopup(engine::Object& canvas);
    void TapAt(glm::vec2 point); // presses the primary pointer there, releases it a frame later
};

} // namespace screens_test
