#pragma once
// The layouts of the main scene's screens, one source file each. Every builder makes its screen as
// a child of the UI canvas, with every scene reference of its component filled, and returns the
// component; the UI manager registers it (MainSceneUi.h).

#include "content/ui/art/UiSprites.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture2D.h"
#include "game/screens/ChestRoomPanel.h"
#include "game/screens/GamePanel.h"
#include "game/screens/CollectPopup.h"
#include "game/screens/FreeSkinPopup.h"
#include "game/screens/CollectPopupStars.h"
#include "game/screens/LosePopup.h"
#include "game/screens/MainPanel.h"
#include "game/screens/OfflineEarningNotificationPopup.h"
#include "game/screens/OfflineEarningPopup.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/ShopPanel.h"
#include "game/screens/WinPopup.h"
#include "game/screens/WinPopupKey.h"
#include "game/screens/WinPopupMoodBar.h"
#include "game/ui/LeaveGamePopup.h"
#include "game/ui/ProcessingPopup.h"

#include <memory>

namespace content {

// The level run's pictures, shown by the HUD's miniature and the win popup; none: plain cards.
struct LevelPictures {
    std::shared_ptr<engine::Texture2D> before;
    std::shared_ptr<engine::Texture2D> after;
};

// The main menu, with the cover over everything until the start-up splash is over.
Tandor::Scene::MainScene::UI::MainPanel& BuildMainPanelLayout(engine::Object& canvas,
                                                              const UiSprites& sprites);
// The HUD: the middle of the screen is left to the scene.
Tandor::Scene::MainScene::UI::GamePanel&
BuildGamePanelLayout(engine::Object& canvas, const UiSprites& sprites, const LevelPictures& pictures);
// Its CONTINUE button is the close button; its opening pop ends by counting the gold.
Tandor::Scene::MainScene::UI::WinPopup& BuildWinPopupLayout(engine::Object& canvas, const UiSprites& sprites,
                                                            const LevelPictures& pictures);
// Its REVIVE is a rewarded-video button; RESTART's label is the one that fades in.
Tandor::Scene::MainScene::UI::CollectPopupStars& BuildCollectPopupStarsLayout(engine::Object& canvas,
                                                                              const UiSprites& sprites,
                                                                              const LevelPictures& pictures);
Tandor::Scene::MainScene::UI::CollectPopup& BuildCollectPopupLayout(engine::Object& canvas, const UiSprites& sprites,
                                                                    const LevelPictures& pictures);
Tandor::Scene::MainScene::UI::LosePopup& BuildLosePopupLayout(engine::Object& canvas,
                                                              const UiSprites& sprites);
// OPEN NOW is a rewarded-video button; the "No, thanks" continue's label is the one that fades in.
Tandor::Scene::MainScene::UI::WinPopupKey& BuildWinPopupKeyLayout(engine::Object& canvas,
                                                                  const UiSprites& sprites);
// The key popup's buttons, with the mood gauge and the coin badge in place of the key steps.
Tandor::Scene::MainScene::UI::WinPopupMoodBar& BuildWinPopupMoodBarLayout(engine::Object& canvas,
                                                                          const UiSprites& sprites);
Tandor::Scene::MainScene::UI::SettingsPopup& BuildSettingsPopupLayout(engine::Object& canvas,
                                                                      const UiSprites& sprites);
// YES accepts; NO declines and closes.
Tandor::Scene::MainScene::UI::LeaveGamePopup& BuildLeaveGamePopupLayout(engine::Object& canvas,
                                                                        const UiSprites& sprites);
// Its video button is built hidden: the popup shows it while a video is available.
Tandor::Scene::MainScene::UI::OfflineEarningPopup& BuildOfflineEarningPopupLayout(engine::Object& canvas,
                                                                                  const UiSprites& sprites);
// YES accepts and closes; NO declines and closes.
Tandor::Scene::MainScene::UI::OfflineEarningNotificationPopup&
BuildOfflineEarningNotificationPopupLayout(engine::Object& canvas, const UiSprites& sprites);
// The skin shop; its cards are made from the hidden template in the grid when it first opens.
Tandor::Scene::MainScene::UI::ShopPanel& BuildShopPanelLayout(engine::Object& canvas, const UiSprites& sprites);
// GET IT is a rewarded-video button.
Tandor::Scene::MainScene::UI::FreeSkinPopup& BuildFreeSkinPopupLayout(engine::Object& canvas,
                                                                      const UiSprites& sprites);
// Nine chests with their coin fly-outs into the balance; "+3 KEYS" is a rewarded-video button.
Tandor::Scene::MainScene::UI::ChestRoomPanel& BuildChestRoomPanelLayout(engine::Object& canvas,
                                                                        const UiSprites& sprites);
// Carries the rate prompt's alert display: its buttons answer the prompt.
Tandor::Scene::MainScene::UI::RatingPopup& BuildRatingPopupLayout(engine::Object& canvas,
                                                                  const UiSprites& sprites);
// Built hidden: the UI manager shows it.
Tandor::UI::ProcessingPopup& BuildProcessingPopupLayout(engine::Object& canvas, const UiSprites& sprites);

} // namespace content
