#include "content/ui/layouts/MainSceneUi.h"

#include "content/audio/GameSounds.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/GameManager.h"
#include "game/ui/MainSceneManager.h"
#include "game/ui/MainSceneUIManager.h"
#include "game/ui/UISounds.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

LevelPictures FindLevelPictures(const engine::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (const auto* game = scene.Root(i).GetComponent<Tandor::GameManager>())
            return {.before = game->m_beforeRT, .after = game->m_afterRT};
    return {};
}

// The level pictures are drawn without multisampling: made twice as large as the cards show them,
// their edges come out smooth once shrunk. No larger: each costs its pixels three times over (drawn,
// a depth buffer, read back), and a small screen shows them small. At most 512 pixels across.
constexpr float kPictureOversampling = 2.f;
constexpr int kMaxPictureSize = 512;

void SizeLevelPictures(const LevelPictures& pictures, const engine::Canvas& canvas) {
    const float shown = kPictureCardUnits * canvas.scaleFactor();
    const int size =
        std::clamp(static_cast<int>(std::ceil(kPictureOversampling * shown)), 1, kMaxPictureSize);
    for (const auto& picture : {pictures.before, pictures.after})
        if (picture) picture->Resize(size, size);
}

void BuildUiSounds(engine::Scene& scene) {
    engine::Object& object = scene.CreateObject("UISounds");
    auto& click =
        object.AddComponent<engine::AudioSource>(engine::AudioSource::Definition{.clip = MakeClickSound()});
    object.AddComponent<Tandor::UI::UISounds>().m_clicSound = &click;
}

} // namespace

void BuildMainSceneUi(engine::Scene& scene) {
    const UiSprites sprites = MakeUiSprites();
    const LevelPictures pictures = FindLevelPictures(scene);

    engine::Object& canvas = scene.CreateObject("Canvas");
    // Between width and height: a taller phone gains room at the top and bottom, a wider screen at
    // the sides, and the layout stays whole on both.
    auto& canvasScaler = canvas.AddComponent<engine::Canvas>();
    canvasScaler.matchWidthOrHeight = 0.5f;
    SizeLevelPictures(pictures, canvasScaler);
    auto& ui = canvas.AddComponent<Tandor::Scene::MainScene::UI::MainSceneUIManager>();
    auto& menu = BuildMainPanelLayout(canvas, sprites);
    ui.m_panels = {&menu, &BuildGamePanelLayout(canvas, sprites, pictures), &BuildShopPanelLayout(canvas, sprites),
                   &BuildChestRoomPanelLayout(canvas, sprites)};
    ui.m_popups = {&BuildWinPopupLayout(canvas, sprites, pictures),
                   &BuildSettingsPopupLayout(canvas, sprites),
                   &BuildOfflineEarningPopupLayout(canvas, sprites),
                   &BuildLeaveGamePopupLayout(canvas, sprites),
                   &BuildLosePopupLayout(canvas, sprites),
                   &BuildWinPopupKeyLayout(canvas, sprites),
                   &BuildWinPopupMoodBarLayout(canvas, sprites),
                   &BuildCollectPopupStarsLayout(canvas, sprites, pictures),
                   &BuildCollectPopupLayout(canvas, sprites, pictures),
                   &BuildOfflineEarningNotificationPopupLayout(canvas, sprites),
                   &BuildFreeSkinPopupLayout(canvas, sprites),
                   &BuildRatingPopupLayout(canvas, sprites)};
    ui.m_processingPopup = &BuildProcessingPopupLayout(canvas, sprites);

    BuildUiSounds(scene);
    engine::Object& controller = scene.CreateObject("MainSceneManager");
    auto& manager = controller.AddComponent<Tandor::Scene::MainScene::MainSceneManager>();
    manager.m_UIManager = &ui;
    manager.m_openingPanel = &menu;
}

} // namespace content
