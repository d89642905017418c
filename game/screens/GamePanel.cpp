/*
 * Shows a running level and leads from its end to the next screen. Listeners added at creation
 * feed stars, progress and activity into the display, and the panel keeps the latest rarity, star
 * count and activity for later steps. Enabling it resets the display from that state and, with
 * result screens on, starts the before capture. A win saves the chest-room step first, then either
 * opens the win popup or starts the after capture, which passes both pictures on to the stars
 * popup.
 */
#include "game/screens/GamePanel.h"

#include "engine/core/World.h"
#include "engine/graphics/RenderService.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/CoinLabel.h"
#include "game/screens/CollectPopupStars.h"
#include "game/screens/LosePopup.h"
#include "game/screens/MainPanel.h"
#include "game/screens/WinPopup.h"
#include "game/ui/MainSceneManager.h"
#include "game/ui/MainSceneUIManager.h"

#include <algorithm>
#include <string>

namespace Tandor::Scene::MainScene::UI {

namespace {

struct Mission {
    Activity activity;
    const char* text;
    std::size_t icon; // index in m_iconMissionImage
};
constexpr Mission kMissions[] = {
    {Activity::Cleaning, "Clean teeth!", 0},    {Activity::Repairing, "Fill cavities!", 1},
    {Activity::Cutting, "Cut teeth!", 2},       {Activity::Removing, "Remove teeth!", 3},
    {Activity::Engraving, "Engrave teeth!", 4},
};

// The progress the next-tool button waits for; above 1 it never shows.
float NextToolThreshold(Activity activity) {
    // OnProgressUpdate clamps progress to 1 before comparing, so the 2 for Removing can never be
    // passed.
    switch (activity) {
    case Activity::Removing:
        return 2.f;
    case Activity::Cleaning:
        return 0.7f;
    default:
        return 0.9f;
    }
}

constexpr float kWinPercentage = 100;
constexpr float kCaptureDropUnits = 50; // the capture sits this far below the screen's middle

} // namespace

// The cast gives null for a manager of another class as well as for none, so callers test the
// result before use.
MainSceneUIManager* GamePanel::UIManager() const {
    return dynamic_cast<MainSceneUIManager*>(AUIPanel::UIManager());
}

// ---- lifetime ------------------------------------------------------------------------------------

void GamePanel::OnCreate() {
    AUIPanel::OnCreate();
    if (m_miniature) m_miniatureAnimator = m_miniature->GetObject().GetComponent<engine::Animator>();
    GameManager::OnLevelEnd.Add(this, &GamePanel::OnLevelEnd);
    GameManager::OnLevelUpdate.Add(this, &GamePanel::UpdateLevel);
    GameManager::OnStarChanged.Add(this, &GamePanel::OnStarChanged);
    GameManager::OnProgressUpdate.Add(this, &GamePanel::OnProgressUpdate);
    GameManager::OnActivityChange.Add(this, &GamePanel::OnActivityChange);
    if (m_nextToolButton) m_nextToolButton->onClick.Add(this, &GamePanel::OnNextToolButtonClicked);
}

void GamePanel::OnDestroy() {
    // These events are static members of GameManager and do not go away with the panel. Each Add
    // in OnCreate needs its Remove here, or a later event would call a destroyed panel.
    GameManager::OnLevelEnd.Remove(this, &GamePanel::OnLevelEnd);
    GameManager::OnLevelUpdate.Remove(this, &GamePanel::UpdateLevel);
    GameManager::OnStarChanged.Remove(this, &GamePanel::OnStarChanged);
    GameManager::OnProgressUpdate.Remove(this, &GamePanel::OnProgressUpdate);
    GameManager::OnActivityChange.Remove(this, &GamePanel::OnActivityChange);
    if (m_nextToolButton) m_nextToolButton->onClick.Remove(this, &GamePanel::OnNextToolButtonClicked);
    AUIPanel::OnDestroy();
}

void GamePanel::OnEnable() {
    // Both banners go off first, since OnLevelStart only switches on the one that fits the rarity;
    // for any other rarity both stay off.
    if (m_epicClientAnimation) m_epicClientAnimation->SetActive(false);
    if (m_rareClientAnimation) m_rareClientAnimation->SetActive(false);
    UpdateLevel(m_skinRarity);
    OnLevelStart();
    UpdateCoinsDisplay();
    // The multiplier of 1 has no effect here: the before capture returns ahead of the popup that
    // would use it.
    if (ResultScreens()) StartCoroutine(TakeScreenShot(1, false));
}

bool GamePanel::ResultScreens() {
    return ApplicationManager::isInitialized() && ApplicationManager::config().game.resultScreens;
}

// ---- the level's display -------------------------------------------------------------------------

void GamePanel::UpdateLevel(Skin::Rarity skinRarity) {
    // The rarity is kept because OnEnable passes it back in and OnLevelStart and the stars popup
    // read it later.
    m_skinRarity = skinRarity;
    if (m_levelText) m_levelText->text = "Level " + std::to_string(ApplicationManager::datas().level() + 1);
}

void GamePanel::OnLevelStart() {
    if (m_topUI) m_topUI->alpha = 1;
    OnStarChanged(3);
    // Zero is below every threshold, so this also hides the next-tool button.
    OnProgressUpdate(0);
    if (m_skinRarity == Skin::Rarity::RARE) {
        if (m_rareClientAnimation) m_rareClientAnimation->SetActive(true);
    } else if (m_skinRarity == Skin::Rarity::EPIC) {
        if (m_epicClientAnimation) m_epicClientAnimation->SetActive(true);
    }
}

void GamePanel::OnActivityChange(Activity activity, Activity /*nextActivity*/) {
    SetNextToolButtonShown(false);
    if (activity == Activity::None) {
        if (m_miniatureAnimator) m_miniatureAnimator->SetTrigger("hide");
        if (m_topUI) m_topUI->alpha = 0;
    }
    // Activity::None matches no row, so the last mission text and icon stay set while the top bar
    // is transparent.
    for (const Mission& mission : kMissions) {
        if (mission.activity != activity) continue;
        if (m_missionText) m_missionText->text = mission.text;
        // The content may supply fewer icons than there are missions; the old sprite then stays.
        if (m_iconMission && mission.icon < m_iconMissionImage.size())
            m_iconMission->sprite = m_iconMissionImage[mission.icon];
    }
    // Engraving has no completion worth waiting for: it may be skipped at once.
    if (activity == Activity::Engraving) SetNextToolButtonShown(true);
    m_currentActivity = activity;
}

void GamePanel::OnProgressUpdate(float progress) {
    // The gauge holds 0..1 whatever the run reports, and the button reads the gauge.
    const float fill = std::clamp(progress, 0.f, 1.f);
    if (m_progressionGauge) m_progressionGauge->fillAmount = fill;
    // The comparison is strict: while cleaning, 0.7 keeps the button hidden and 0.75 shows it,
    // whereas repairing at 0.75 still hides it. A later report below the threshold hides the
    // button again.
    SetNextToolButtonShown(fill > NextToolThreshold(m_currentActivity));
}

void GamePanel::OnStarChanged(int starsCount) {
    m_activeStars = starsCount;
    engine::World& world = GetWorld();
    for (std::size_t i = 0; i < m_starsCross.size(); ++i) {
        engine::Image* star = i < m_stars.size() ? m_stars[i].Get() : nullptr;
        engine::Image* cross = m_starsCross[i].Get();
        // Finishing the running tweens first makes a repeated count end on the same scales.
        if (star) engine::Tweens::Complete(world, &star->GetTransform());
        // With a count of 2 and three crosses, indexes 0 and 1 are held, while index 2 shrinks its
        // star to 0.8 and grows its cross to 1.1.
        if (static_cast<int>(i) < starsCount) {
            if (star) star->GetTransform().localScale = glm::vec3(1.f);
            if (cross) {
                engine::Tweens::Complete(world, &cross->GetTransform());
                // The cross is left small so that it grows from 0.2 when the star is lost later.
                cross->GetTransform().localScale = glm::vec3(0.2f);
            }
            if (star) engine::DOFade(world, *star, 1, 1);
            if (cross) cross->SetEnabled(false);
        } else {
            if (star)
                engine::DOScale(world, star->GetTransform(), 0.8f, 1.5f).SetEase(engine::Ease::OutElastic);
            if (cross) {
                cross->SetEnabled(true);
                engine::Tweens::Complete(world, &cross->GetTransform());
                engine::DOScale(world, cross->GetTransform(), 1.1f, 1.5f).SetEase(engine::Ease::OutElastic);
            }
        }
    }
}

void GamePanel::DoFadeStar(engine::Image& star) {
    engine::World& world = GetWorld();
    // An earlier fade on this image is finished first, so two fades never work on its alpha
    // together.
    engine::Tweens::Complete(world, &star);
    engine::DOFade(world, star, 0, 0.5f);
    engine::DOPunchScale(world, star.GetTransform(), glm::vec3(1.1f), 0.5f, 2, 1);
}

void GamePanel::UpdateCoinsDisplay() {
    if (moneyText) ShowCoinBalance(*moneyText);
}

void GamePanel::SetNextToolButtonShown(bool shown) {
    if (m_nextToolButton) m_nextToolButton->GetObject().SetActive(shown);
}

// ---- the run's controls and its end --------------------------------------------------------------

void GamePanel::OnNextToolButtonClicked() {
    if (GameManager* game = GameManager::Instance()) game->NextActivity();
}

void GamePanel::OnLevelEnd(bool win, float moneyMultiplier) {
    if (m_topUI) m_topUI->alpha = 0;
    MainSceneUIManager* manager = UIManager();
    if (!win) {
        if (manager) manager->OpenPopup<LosePopup>();
        return;
    }
    GameDatas& datas = ApplicationManager::datas();
    // The step is counted and saved before any result screen opens, so it does not depend on the
    // player going through those screens.
    datas.chestRoomProgressionStep(datas.chestRoomProgressionStep() + 1);
    datas.dirty(true);
    ApplicationManager::SaveGameDatas();
    // The popup opens from inside the coroutine in this case, after the picture is taken, so it
    // cannot cover the teeth in the capture.
    if (ResultScreens()) {
        StartCoroutine(TakeScreenShot(moneyMultiplier, true));
        return;
    }
    WinPopup* popup = manager ? manager->OpenPopup<WinPopup>() : nullptr;
    if (!popup) return;
    popup->Init(kWinPercentage);
    // The popup drops its listeners once it has closed; a panel gone by then is not called.
    popup->onClosed.Add([panel = engine::Ref<GamePanel>(this)] {
        if (panel) panel->ReturnToMainMenu();
    });
}

void GamePanel::ReturnToMainMenu() {
    // The level restarts even without a UI manager; only the change of panel needs one.
    if (GameManager* game = GameManager::Instance()) game->Restart(false);
    MainSceneUIManager* manager = UIManager();
    if (!manager) return;
    manager->OpenPanel<MainPanel>(true, false);
    // This acts on the current panel, so it has to follow the opening of MainPanel.
    manager->SetCurrentPanelAsRoot();
}

// ---- screen captures -----------------------------------------------------------------------------

engine::Coroutine GamePanel::TakeScreenShot(float moneyMultiplier, bool after) {
    // The delay comes before the end-of-frame wait, so that the pixels are read from a finished
    // frame.
    if (after) co_await engine::WaitForSeconds{0.2};
    co_await engine::WaitForEndOfFrame{};

    engine::World& world = GetWorld();
    // A scene manager of another class leaves the scale at 1, which takes canvas units as pixels.
    float scale = 1;
    if (auto* scene = dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager()))
        scale = scene->GetCanvasScale();
    // Without a frame the size stays zero, the copy loops do nothing and the capture is an empty
    // texture; the popup still opens after a win.
    glm::vec2 frameSize{0.f};
    if (m_ssFrame)
        if (const auto* rect = m_ssFrame->GetObject().GetComponent<engine::RectTransform>())
            frameSize = rect->Rect().size;
    const int width = static_cast<int>(scale * frameSize.x);
    const int height = static_cast<int>(scale * frameSize.y);
    auto capture = std::make_shared<engine::Texture2D>(width, height);

    const engine::Input& input = engine::Input::Of(world);
    // On a 1080 x 1920 screen with scale 2 and a 300 x 200 frame, the capture is 600 x 400, x is
    // 540 - 300 = 240 and y is 960 - 200 - 100 = 660.
    const int x = input.ScreenWidth() / 2 - width / 2;
    const int y = input.ScreenHeight() / 2 - height / 2 + static_cast<int>(scale * -kCaptureDropUnits);
    // Without a renderer (headless) the capture keeps its blank pixels.
    auto* renderer = world.GetSubsystem<engine::RenderService>();
    if (const engine::Texture2D* screen = renderer ? renderer->ReadScreenPixels() : nullptr) {
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const int sx = x + column, sy = y + row;
                // A frame larger than the screen or pushed past its edge gives coordinates outside
                // the picture. With x at -10, columns 0 to 9 are skipped and keep their initial
                // pixels.
                if (sx < 0 || sy < 0 || sx >= screen->Width() || sy >= screen->Height()) continue;
                engine::Color32 pixel = screen->GetPixel(sx, sy);
                pixel.a = 255; // the capture has no alpha
                capture->SetPixel(column, row, pixel);
            }
    }
    capture->Apply();

    if (!after) {
        // The before picture only waits here for the win; it is null until a first capture has
        // finished.
        m_ssBefore = capture;
        co_return;
    }
    m_ssAfter = capture;
    MainSceneUIManager* manager = UIManager();
    CollectPopupStars* popup = manager ? manager->OpenPopup<CollectPopupStars>() : nullptr;
    if (!popup) co_return;
    // The star count is read now, after the waits, so it is the latest one OnStarChanged stored.
    popup->SetStar(m_activeStars, moneyMultiplier);
    popup->UpdateSkinRarity(m_skinRarity);
    popup->SetScreenShot(m_ssBefore, m_ssAfter);
}

} // namespace Tandor::Scene::MainScene::UI
