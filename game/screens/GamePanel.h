#pragma once
// The HUD of a level being played: the level number, the mission with its icon, the progress gauge,
// the three stars with the crosses of lost ones, the coin count, the rare or epic client banner,
// the miniature and the button that skips to the next activity. It follows the level run's events
// from its creation to its destruction, hidden or not. At the end of a won level it opens
// WinPopup, whose closing brings the main menu back with the next level; with the result screens
// on, it pictures the teeth when it opens and again at the win, and the after picture opens the
// stars result popup instead. A lost level opens LosePopup.

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Activity.h"
#include "game/gameplay/Skin.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/PushButton.h"

#include <memory>
#include <vector>

namespace Tandor::Scene::MainScene::UI {

class MainSceneUIManager;

class GamePanel : public ::Tandor::UI::AUIPanel {
public:
    // Scene references, set by the content.
    engine::Ref<engine::CanvasGroup> m_topUI;     // the top bar: level, mission, gauge, stars
    engine::Ref<engine::CanvasGroup> m_miniature; // its object carries the miniature's animator
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Text> m_missionText;
    engine::Ref<engine::Image> m_iconMission;
    std::vector<engine::Sprite> m_iconMissionImage; // cleaning, filling, cutting, removing, engraving
    engine::Ref<engine::Image> m_progressionGauge;  // its fill amount is the progress
    std::vector<engine::Ref<engine::Image>> m_stars;
    std::vector<engine::Ref<engine::Image>> m_starsCross; // one per star; the star loops run over these
    engine::Ref<engine::Object> m_epicClientAnimation;
    engine::Ref<engine::Object> m_rareClientAnimation;
    engine::Ref<::Tandor::UI::PushButton> m_nextToolButton;
    engine::Ref<engine::Image> m_ssFrame; // its rectangle is the size of a capture

    MainSceneUIManager* UIManager() const; // the manager, none if of another class

    bool OnBackAction() override { return false; } // back does nothing while no popup is open

    void UpdateLevel(Skin::Rarity skinRarity); // keeps the rarity; "Level " and the saved index plus 1
    void OnLevelStart();                       // the top bar shown, three stars, no progress, the banner
    void OnProgressUpdate(float progress);     // the gauge; the next-tool button past the threshold
    void OnStarChanged(int starsCount);        // stars below the count held, the others crossed
    void OnActivityChange(Activity activity, Activity nextActivity); // the mission text and icon
    void OnNextToolButtonClicked();                                  // the next activity
    // Hides the top bar; a loss opens LosePopup, a win adds one chest-room step and opens WinPopup
    // with 100 %, or with the result screens on takes the after picture.
    void OnLevelEnd(bool win, float moneyMultiplier);
    void ReturnToMainMenu();   // reloads the level; the main menu becomes the root panel
    void UpdateCoinsDisplay(); // the saved balance in short notation, with a bounce
    // A capture of the screen under the frame, centred and 50 canvas units below the middle, taken
    // after the frame is drawn (0.2 s later for the after picture). The after picture opens
    // CollectPopupStars with the stars, the rarity and both pictures. Start it with StartCoroutine.
    engine::Coroutine TakeScreenShot(float moneyMultiplier, bool after);
    void DoFadeStar(engine::Image& star); // fades a star out with a punch

    // State, for the screens that follow and for tests.
    Skin::Rarity skinRarity() const { return m_skinRarity; }
    int activeStars() const { return m_activeStars; }
    Activity currentActivity() const { return m_currentActivity; }
    const std::shared_ptr<engine::Texture2D>& ssBefore() const { return m_ssBefore; }
    const std::shared_ptr<engine::Texture2D>& ssAfter() const { return m_ssAfter; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static bool ResultScreens(); // the configuration asks for the result chain after a win
    void SetNextToolButtonShown(bool shown);

    Skin::Rarity m_skinRarity = Skin::Rarity::COMMON;
    int m_activeStars = 0;
    Activity m_currentActivity = Activity::None;
    engine::Ref<engine::Animator> m_miniatureAnimator;
    std::shared_ptr<engine::Texture2D> m_ssBefore;
    std::shared_ptr<engine::Texture2D> m_ssAfter;
};

} // namespace Tandor::Scene::MainScene::UI
