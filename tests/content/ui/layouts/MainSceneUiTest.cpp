// The main scene's screens as the game builds them: every panel and popup registered with every
// scene reference filled, every button on screen, big enough and the topmost target under its
// middle, the texts readable even at their longest, every label on the lines it was laid out for and
// inside its rectangle in every system language, and the layout's own wiring: the win popup's
// opening ends by counting the gold and CONTINUE closes it, NO closes the quit confirmation, the
// miniature comes back each time the HUD opens, the busy indicator turns.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/services/RateAlertDisplay.h"
#include "engine/services/RatePrompt.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/ChestBehaviour.h"
#include "game/screens/ChestRoomPanel.h"
#include "game/screens/CollectPopup.h"
#include "game/screens/CollectPopupStars.h"
#include "game/screens/GamePanel.h"
#include "game/screens/LosePopup.h"
#include "game/screens/MainPanel.h"
#include "game/screens/OfflineEarningNotificationPopup.h"
#include "game/screens/OfflineEarningPopup.h"
#include "game/screens/FreeSkinPopup.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/ShopPanel.h"
#include "game/screens/WinPopup.h"
#include "game/screens/WinPopupKey.h"
#include "game/screens/WinPopupMoodBar.h"
#include "game/ui/LeaveGamePopup.h"
#include "game/ui/MainSceneManager.h"
#include "game/ui/MainSceneUIManager.h"
#include "game/ui/UISounds.h"
#include "support/content/RootWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Tandor::Activity;
using Tandor::UI::PushButton;
using namespace Tandor::Scene::MainScene::UI;

// Opens the main scene's screens in a headless world and measures what is on them. Tables drive
// most of the work: one lists the scene references as small checks, one the screens whose buttons
// are measured, and a longer one the screens whose labels are measured in each language. Their
// loops open a screen, step until its opening is over, look at it and hide it before the next. The
// tests at the end press buttons or call the screens' own methods and follow what happens. Every
// test begins with the cover gone, since it would otherwise lie over the screens.
constexpr float kScreenWidth = 1080, kScreenHeight = 1920; // the headless screen: one pixel per canvas unit
// At 60 steps a second this is a second and a half, half a second more than the cover needs.
constexpr long long kCoverFrames = 90;                     // the cover leaves 1 s after the splash
constexpr long long kOpeningFrames = 40;                   // a popup's opening pop is over
constexpr float kMinButtonHeight = 140, kMinTextSize = 40; // canvas units

// The main scene's UI manager once the cover has left; none if the scene has none.
MainSceneUIManager* ShownUi(testing_support::RootWorld& w) {
    // The steps come first, so that a caller gets the manager with the menu already uncovered.
    w.Step(kCoverFrames);
    engine::Scene& scene = w.world->ActiveScene();
    // Only the root objects of the active scene are searched. A manager placed deeper in the
    // hierarchy would not be found.
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (auto* found = scene.Root(i).GetComponent<MainSceneUIManager>()) return found;
    return nullptr;
}

class MainSceneUiTest : public testing::Test {
protected:
    // The work is done in SetUp and not in a constructor because ASSERT needs a function that
    // returns void. When it fails here, the test's body is not run, so the tests can use ui
    // without checking it.
    void SetUp() override {
        ui = ShownUi(w);
        ASSERT_NE(ui, nullptr);
    }

    // Presses the button the way a player does, through the pointer at the middle of its
    // rectangle, and does not call its handler. Something lying over the button would therefore
    // take the click. The button must be on screen and past its opening animation for its
    // rectangle to be the right one.
    void Click(const PushButton& button) {
        engine::Input& input = engine::Input::Of(*w.world);
        input.PressPointer(0,
                           button.GetObject().GetComponent<engine::RectTransform>()->ScreenRect().Center());
        // Press and release need a step each: the first lets the UI see the pointer go down, the
        // second lets it see the pointer come up and handle the click. With both in one step there
        // would be no frame in which the button is held.
        w.Step();
        input.ReleasePointer(0);
        w.Step();
    }

    testing_support::RootWorld w;
    // Points into the world held by w and is of use only as long as that world lives.
    MainSceneUIManager* ui = nullptr;
};

// ---- registration and references -----------------------------------------------------------------

template <class T>
bool Filled(const engine::Ref<T>& ref) {
    return static_cast<bool>(ref);
}
template <class T>
bool Filled(const std::vector<engine::Ref<T>>& refs) {
    // A list counts as filled only with exactly three entries, all of them set. A screen whose
    // list has another length needs a check of its own, as the nine chests have below.
    return refs.size() == 3 && std::all_of(refs.begin(), refs.end(), [](const auto& r) { return Filled(r); });
}
bool Filled(const std::vector<engine::Sprite>& sprites) {
    // A list of sprites must hold exactly five, each with a picture.
    return sprites.size() == 5 &&
           std::all_of(sprites.begin(), sprites.end(), [](const auto& s) { return bool(s); });
}

// One scene reference to check. The function hides the types of the screen and of the field, which
// lets a single table hold references of many kinds, and the two names are there for the failure
// message.
struct Reference {
    std::string screen, field;
    std::function<bool(const MainSceneUIManager&)> filled;
};

// A field of the registered screen of class Screen (declared in Screen or a base class).
template <class Screen, class Owner, class Field>
Reference Of(const char* screen, const char* field, Field Owner::*member) {
    // Owner is deduced apart from Screen because a pointer to an inherited field has the type of
    // the class that declares the field. With one parameter for both, the fields taken from a base
    // class would not match.
    return {screen, field, [member](const MainSceneUIManager& manager) {
                const Screen* found = nullptr;
                // The choice is made at compile time, so for each screen class only the lookup
                // that fits it is compiled: GetPanel for a panel, GetPopup for the rest.
                if constexpr (std::is_base_of_v<Tandor::UI::AUIPanel, Screen>)
                    found = manager.GetPanel<Screen>();
                else
                    found = manager.GetPopup<Screen>();
                // A screen that is not registered gives false and is not dereferenced, so it shows
                // up as a failure of each of its fields.
                return found && Filled(found->*member);
            }};
}

TEST_F(MainSceneUiTest, EveryScreenIsRegisteredWithEverySceneReference) {
    // The exact counts also catch a screen registered twice or one added without being listed
    // here. A new panel or popup means changing these numbers and adding its fields to the table
    // below.
    EXPECT_EQ(ui->m_panels.size(), 4u);
    EXPECT_EQ(ui->m_popups.size(), 12u);
    const std::vector<Reference> references = {
        Of<MainPanel>("MainPanel", "moneyText", &MainPanel::moneyText),
        Of<MainPanel>("MainPanel", "levelText", &MainPanel::levelText),
        Of<MainPanel>("MainPanel", "m_secureSplashScreenImage", &MainPanel::m_secureSplashScreenImage),
        Of<MainPanel>("MainPanel", "m_startButton", &MainPanel::m_startButton),
        Of<MainPanel>("MainPanel", "m_shopButton", &MainPanel::m_shopButton),
        Of<MainPanel>("MainPanel", "m_settingsButton", &MainPanel::m_settingsButton),
        Of<GamePanel>("GamePanel", "m_topUI", &GamePanel::m_topUI),
        Of<GamePanel>("GamePanel", "m_miniature", &GamePanel::m_miniature),
        Of<GamePanel>("GamePanel", "moneyText", &GamePanel::moneyText),
        Of<GamePanel>("GamePanel", "m_levelText", &GamePanel::m_levelText),
        Of<GamePanel>("GamePanel", "m_missionText", &GamePanel::m_missionText),
        Of<GamePanel>("GamePanel", "m_iconMission", &GamePanel::m_iconMission),
        Of<GamePanel>("GamePanel", "m_iconMissionImage", &GamePanel::m_iconMissionImage),
        Of<GamePanel>("GamePanel", "m_progressionGauge", &GamePanel::m_progressionGauge),
        Of<GamePanel>("GamePanel", "m_stars", &GamePanel::m_stars),
        Of<GamePanel>("GamePanel", "m_starsCross", &GamePanel::m_starsCross),
        Of<GamePanel>("GamePanel", "m_epicClientAnimation", &GamePanel::m_epicClientAnimation),
        Of<GamePanel>("GamePanel", "m_rareClientAnimation", &GamePanel::m_rareClientAnimation),
        Of<GamePanel>("GamePanel", "m_nextToolButton", &GamePanel::m_nextToolButton),
        Of<GamePanel>("GamePanel", "m_ssFrame", &GamePanel::m_ssFrame),
        Of<WinPopup>("WinPopup", "m_before", &WinPopup::m_before),
        Of<WinPopup>("WinPopup", "m_after", &WinPopup::m_after),
        Of<WinPopup>("WinPopup", "m_stars", &WinPopup::m_stars),
        Of<WinPopup>("WinPopup", "m_goldText", &WinPopup::m_goldText),
        Of<WinPopup>("WinPopup", "m_closeButton", &WinPopup::m_closeButton),
        Of<SettingsPopup>("SettingsPopup", "m_hapticButton", &SettingsPopup::m_hapticButton),
        Of<SettingsPopup>("SettingsPopup", "m_hapticButtonLabel", &SettingsPopup::m_hapticButtonLabel),
        Of<SettingsPopup>("SettingsPopup", "m_closeButton", &SettingsPopup::m_closeButton),
        Of<OfflineEarningPopup>("OfflineEarningPopup", "m_coinGainText",
                                &OfflineEarningPopup::m_coinGainText),
        Of<OfflineEarningPopup>("OfflineEarningPopup", "m_collectCoinsButton",
                                &OfflineEarningPopup::m_collectCoinsButton),
        Of<OfflineEarningPopup>("OfflineEarningPopup", "m_collectCoinsRewardButton",
                                &OfflineEarningPopup::m_collectCoinsRewardButton),
        Of<LeaveGamePopup>("LeaveGamePopup", "m_acceptButton", &LeaveGamePopup::m_acceptButton),
        Of<LosePopup>("LosePopup", "m_restartButton", &LosePopup::m_restartButton),
        Of<LosePopup>("LosePopup", "m_continueButton", &LosePopup::m_continueButton),
        Of<LosePopup>("LosePopup", "m_restartText", &LosePopup::m_restartText),
        Of<WinPopupKey>("WinPopupKey", "m_openChestRoomImage", &WinPopupKey::m_openChestRoomImage),
        Of<WinPopupKey>("WinPopupKey", "m_openChestRoomRewardedButton",
                        &WinPopupKey::m_openChestRoomRewardedButton),
        Of<WinPopupKey>("WinPopupKey", "m_continueButton", &WinPopupKey::m_continueButton),
        Of<WinPopupKey>("WinPopupKey", "m_noThanksText", &WinPopupKey::m_noThanksText),
        Of<WinPopupKey>("WinPopupKey", "m_moneyDisplay", &WinPopupKey::m_moneyDisplay),
        Of<WinPopupKey>("WinPopupKey", "m_keyProgress", &WinPopupKey::m_keyProgress),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_openChestRoomImage",
                            &WinPopupMoodBar::m_openChestRoomImage),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_openChestRoomRewardedButton",
                            &WinPopupMoodBar::m_openChestRoomRewardedButton),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_continueButton", &WinPopupMoodBar::m_continueButton),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_noThanksText", &WinPopupMoodBar::m_noThanksText),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_moneyDisplay", &WinPopupMoodBar::m_moneyDisplay),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_goldRewardGO", &WinPopupMoodBar::m_goldRewardGO),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_goldRewardText", &WinPopupMoodBar::m_goldRewardText),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_coinsImagesSystem", &WinPopupMoodBar::m_coinsImagesSystem),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_gaugeFill", &WinPopupMoodBar::m_gaugeFill),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_gaugeLine", &WinPopupMoodBar::m_gaugeLine),
        Of<WinPopupMoodBar>("WinPopupMoodBar", "m_gaugeBackground", &WinPopupMoodBar::m_gaugeBackground),
        Of<LeaveGamePopup>("LeaveGamePopup", "m_declineButton", &LeaveGamePopup::m_declineButton),
        Of<LeaveGamePopup>("LeaveGamePopup", "m_closeButton", &LeaveGamePopup::m_closeButton),
        Of<OfflineEarningNotificationPopup>("OfflineEarningNotificationPopup", "m_acceptButton",
                                            &OfflineEarningNotificationPopup::m_acceptButton),
        Of<OfflineEarningNotificationPopup>("OfflineEarningNotificationPopup", "m_declineButton",
                                            &OfflineEarningNotificationPopup::m_declineButton),
        Of<OfflineEarningNotificationPopup>("OfflineEarningNotificationPopup", "m_closeButton",
                                            &OfflineEarningNotificationPopup::m_closeButton),
        Of<CollectPopupStars>("CollectPopupStars", "m_continueButton", &CollectPopupStars::m_continueButton),
        Of<CollectPopupStars>("CollectPopupStars", "m_collectRewardedButton", &CollectPopupStars::m_collectRewardedButton),
        Of<CollectPopupStars>("CollectPopupStars", "m_goldRewardText", &CollectPopupStars::m_goldRewardText),
        Of<CollectPopupStars>("CollectPopupStars", "m_coinsImagesSystem", &CollectPopupStars::m_coinsImagesSystem),
        Of<CollectPopupStars>("CollectPopupStars", "m_noThanksText", &CollectPopupStars::m_noThanksText),
        Of<CollectPopupStars>("CollectPopupStars", "m_moneyDisplay", &CollectPopupStars::m_moneyDisplay),
        Of<CollectPopupStars>("CollectPopupStars", "m_epicSkin", &CollectPopupStars::m_epicSkin),
        Of<CollectPopupStars>("CollectPopupStars", "m_rareSkin", &CollectPopupStars::m_rareSkin),
        Of<CollectPopupStars>("CollectPopupStars", "m_beforeScreenShot", &CollectPopupStars::m_beforeScreenShot),
        Of<CollectPopupStars>("CollectPopupStars", "m_afterScreenShot", &CollectPopupStars::m_afterScreenShot),
        Of<CollectPopupStars>("CollectPopupStars", "m_starsCross", &CollectPopupStars::m_starsCross),
        Of<CollectPopupStars>("CollectPopupStars", "m_stars", &CollectPopupStars::m_stars),
        Of<CollectPopup>("CollectPopup", "m_continueButton", &CollectPopup::m_continueButton),
        Of<CollectPopup>("CollectPopup", "m_collectRewardedButton", &CollectPopup::m_collectRewardedButton),
        Of<CollectPopup>("CollectPopup", "m_goldRewardText", &CollectPopup::m_goldRewardText),
        Of<CollectPopup>("CollectPopup", "m_coinsImagesSystem", &CollectPopup::m_coinsImagesSystem),
        Of<CollectPopup>("CollectPopup", "m_noThanksText", &CollectPopup::m_noThanksText),
        Of<CollectPopup>("CollectPopup", "m_moneyDisplay", &CollectPopup::m_moneyDisplay),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_mainMenuButton", &ChestRoomPanel::m_mainMenuButton),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_moneyDisplay", &ChestRoomPanel::m_moneyDisplay),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_bestRewardCheck", &ChestRoomPanel::m_bestRewardCheck),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_coinsRewardHolder", &ChestRoomPanel::m_coinsRewardHolder),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_coinsRewardText", &ChestRoomPanel::m_coinsRewardText),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_skinRewardHolder", &ChestRoomPanel::m_skinRewardHolder),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_skinRewardImage", &ChestRoomPanel::m_skinRewardImage),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_keysHolder", &ChestRoomPanel::m_keysHolder),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_keysOn", &ChestRoomPanel::m_keysOn),
        Of<ChestRoomPanel>("ChestRoomPanel", "m_rewardedKeysButton", &ChestRoomPanel::m_rewardedKeysButton),
        Of<RatingPopup>("RatingPopup", "m_likeLayout", &RatingPopup::m_likeLayout),
        Of<RatingPopup>("RatingPopup", "m_yesLikeButton", &RatingPopup::m_yesLikeButton),
        Of<RatingPopup>("RatingPopup", "m_noLikeButton", &RatingPopup::m_noLikeButton),
        Of<RatingPopup>("RatingPopup", "m_topLayout", &RatingPopup::m_topLayout),
        Of<RatingPopup>("RatingPopup", "m_rateLayout", &RatingPopup::m_rateLayout),
        Of<RatingPopup>("RatingPopup", "m_yesRateButton", &RatingPopup::m_yesRateButton),
        Of<RatingPopup>("RatingPopup", "m_noRateButton", &RatingPopup::m_noRateButton),
        Of<CollectPopup>("CollectPopup", "m_epicSkin", &CollectPopup::m_epicSkin),
        Of<CollectPopup>("CollectPopup", "m_rareSkin", &CollectPopup::m_rareSkin),
        Of<CollectPopup>("CollectPopup", "m_beforeScreenShot", &CollectPopup::m_beforeScreenShot),
        Of<CollectPopup>("CollectPopup", "m_afterScreenShot", &CollectPopup::m_afterScreenShot),
        Of<CollectPopup>("CollectPopup", "m_gaugeFill", &CollectPopup::m_gaugeFill),
        Of<CollectPopup>("CollectPopup", "m_gaugeLine", &CollectPopup::m_gaugeLine),
        Of<CollectPopup>("CollectPopup", "m_gaugeBackground", &CollectPopup::m_gaugeBackground),
        Of<ShopPanel>("ShopPanel", "m_coinsText", &ShopPanel::m_coinsText),
        Of<ShopPanel>("ShopPanel", "m_priceText", &ShopPanel::m_priceText),
        Of<ShopPanel>("ShopPanel", "m_buyButton", &ShopPanel::m_buyButton),
        Of<ShopPanel>("ShopPanel", "m_rewardButton", &ShopPanel::m_rewardButton),
        Of<ShopPanel>("ShopPanel", "m_navButtonLeft", &ShopPanel::m_navButtonLeft),
        Of<ShopPanel>("ShopPanel", "m_navButtonRight", &ShopPanel::m_navButtonRight),
        Of<ShopPanel>("ShopPanel", "m_shopCardTemplate", &ShopPanel::m_shopCardTemplate),
        Of<ShopPanel>("ShopPanel", "m_shopCardParents", &ShopPanel::m_shopCardParents),
        Of<ShopPanel>("ShopPanel", "m_modal", &ShopPanel::m_modal),
        Of<ShopPanel>("ShopPanel", "m_itemPreview", &ShopPanel::m_itemPreview),
        Of<ShopPanel>("ShopPanel", "m_itemPreviewAnimator", &ShopPanel::m_itemPreviewAnimator),
        Of<ShopPanel>("ShopPanel", "m_itemPreviewLocked", &ShopPanel::m_itemPreviewLocked),
        Of<ShopPanel>("ShopPanel", "m_itemPreviewParticleSystem", &ShopPanel::m_itemPreviewParticleSystem),
        Of<ShopPanel>("ShopPanel", "m_sunburst", &ShopPanel::m_sunburst),
        Of<ShopPanel>("ShopPanel", "m_unlockFX", &ShopPanel::m_unlockFX),
        Of<ShopPanel>("ShopPanel", "m_background", &ShopPanel::m_background),
        Of<ShopPanel>("ShopPanel", "m_pageIndicator", &ShopPanel::m_pageIndicator),
        Of<ShopPanel>("ShopPanel", "m_SkinPanels", &ShopPanel::m_SkinPanels),
        Of<ShopPanel>("ShopPanel", "m_backButton", &ShopPanel::m_backButton),
        Of<FreeSkinPopup>("FreeSkinPopup", "m_watchRVButton", &FreeSkinPopup::m_watchRVButton),
        Of<FreeSkinPopup>("FreeSkinPopup", "m_closeButton", &FreeSkinPopup::m_closeButton),
        {"ProcessingPopup", "m_message",
         [](const MainSceneUIManager& m) { return m.m_processingPopup && m.m_processingPopup->m_message; }},
        {"ProcessingPopup", "m_processIndicator",
         [](const MainSceneUIManager& m) {
             // The processing popup is reached through the manager's own reference and not through
             // GetPopup, so its two entries are written by hand. They test the popup itself before
             // its field.
             return m.m_processingPopup && m.m_processingPopup->m_processIndicator;
         }},
    };
    // Not fatal, so one run names all the references that are missing.
    for (const Reference& r : references)
        EXPECT_TRUE(r.filled(*ui)) << r.screen << "." << r.field;

    const ChestRoomPanel& room = *ui->GetPanel<ChestRoomPanel>();
    ASSERT_EQ(room.m_chestBehaviours.size(), 9u);
    // The coin systems and the chests go together by index: entry i of one list belongs to entry i
    // of the other, so both need the same length.
    EXPECT_EQ(room.m_chestCoinsImagesSystem.size(), 9u);
    for (std::size_t i = 0; i < room.m_chestBehaviours.size(); ++i) {
        SCOPED_TRACE("chest " + std::to_string(i));
        const Tandor::UI::ChestBehaviour* chest = room.m_chestBehaviours[i].Get();
        ASSERT_NE(chest, nullptr);
        EXPECT_TRUE(chest->m_animator && chest->m_button && chest->m_coinsText && chest->m_skinImage);
        EXPECT_TRUE(room.m_chestCoinsImagesSystem[i]);
    }
    const engine::RatePrompt* prompt = engine::RatePrompt::Shared();
    ASSERT_NE(prompt, nullptr);
    // The display is looked for on the rating popup's own object, and the prompt must hold that
    // very component. Any other display, even a working one, fails.
    EXPECT_EQ(prompt->AlertDisplay(), ui->GetPopup<RatingPopup>()->GetObject().GetComponent<engine::RateAlertDisplay>())
        << "the prompt asks through the rating popup";
}

TEST_F(MainSceneUiTest, ControllerSoundsAndPicturesAreWired) {
    // The cast gives null both when no controller is set and when it is of another class, so the
    // ASSERT covers both.
    auto* controller = dynamic_cast<Tandor::Scene::MainScene::MainSceneManager*>(ui->sceneManager());
    ASSERT_NE(controller, nullptr) << "the scene controller has not found the UI manager";
    // The link is checked in both directions: the manager leads to the controller, and the
    // controller must lead back to this manager.
    EXPECT_EQ(controller->UI(), ui);
    EXPECT_EQ(controller->m_openingPanel.Get(), ui->GetPanel<MainPanel>()) << "the game opens on its menu";
    EXPECT_EQ(ui->rootPanel(), ui->GetPanel<MainPanel>());
    EXPECT_NE(ui->canvas(), nullptr);
    ASSERT_NE(Tandor::UI::UISounds::singleton(), nullptr);
    const engine::AudioSource* click = Tandor::UI::UISounds::singleton()->m_clicSound.Get();
    ASSERT_NE(click, nullptr);
    EXPECT_NE(click->definition.clip, nullptr);

    const Tandor::GameManager& game = *Tandor::GameManager::Instance();
    const WinPopup& win = *ui->GetPopup<WinPopup>();
    // The popup must show the very textures the game holds, not copies of them, so that what is
    // drawn into those appears here too.
    EXPECT_EQ(win.m_before->texture, game.m_beforeRT);
    EXPECT_EQ(win.m_after->texture, game.m_afterRT);
    // The argument true includes inactive objects. It is needed because the game opens on its menu
    // and the HUD is not shown at this point.
    const auto* miniature =
        ui->GetPanel<GamePanel>()->m_miniature->GetObject().GetComponentInChildren<engine::RawImage>(true);
    ASSERT_NE(miniature, nullptr);
    EXPECT_EQ(miniature->texture, game.m_beforeRT);
}

TEST_F(MainSceneUiTest, EveryButtonHasTheWidgetParts) {
    // Inactive buttons are included as well, so the buttons of closed popups are checked without
    // opening them.
    const auto buttons = ui->GetObject().GetComponentsInChildren<PushButton>(true);
    // A lower limit and not an exact count: it makes sure the loop has something to check and
    // leaves room for more buttons.
    EXPECT_GE(buttons.size(), 10u);
    for (const PushButton* button : buttons) {
        SCOPED_TRACE(button->GetObject().Name());
        EXPECT_TRUE(button->m_animationTransform && button->m_fadeGroup && button->m_disableImage);
        EXPECT_TRUE(button->m_text || button->m_icon) << "neither label nor icon";
        EXPECT_TRUE(button->m_bounceOnClick);
        // Reads as an implication: a button that does not shine passes without a streak image, and
        // one that shines must have it.
        EXPECT_TRUE(!button->m_isShining || button->m_shineImage) << "shining without a streak";
        // The animated part may have no graphic at all, or one that takes no rays. If it took
        // them, the area to press would shrink with the squash, and a press near the edge could
        // miss the button.
        EXPECT_FALSE(button->m_animationTransform->GetObject().GetComponent<engine::Graphic>() &&
                     button->m_animationTransform->GetObject().GetComponent<engine::Graphic>()->raycastTarget)
            << "the squashed part must not be the hit area";
    }
}

// ---- on screen -----------------------------------------------------------------------------------

// Closes the popup shown by a case so that nothing of it stays for the next one: a result popup's
// close is its continue, which leaves through an exit animation into the key popup.
void HideAtOnce(MainSceneUIManager& ui, engine::Component& shown) {
    ui.CloseActivePopup(true);
    // Only a popup is switched off by hand. A panel stays as it is, so the popups of later cases
    // open over the panel that was opened last.
    if (dynamic_cast<Tandor::UI::AUIPopup*>(&shown)) shown.GetObject().SetActive(false);
}

// One screen for the button test. The function does whatever is needed to bring the screen into
// the state to be measured, which may be more than opening it.
struct ScreenCase {
    const char* name;
    std::function<engine::Component*(MainSceneUIManager&)> open; // shows the screen, returns it
};

// The room after its three keys: HOME and the video refill show.
engine::Component* OpenChestRoomWithoutKeys(MainSceneUIManager& m) {
    auto* room = m.OpenPanel<ChestRoomPanel>();
    // The chests are set up before the first of them is clicked.
    room->InitChests();
    // Each key is spent on a different chest, from index 0 upwards, so the room needs at least
    // kKeysPerVisit chests.
    for (int i = 0; i < ChestRoomPanel::kKeysPerVisit; ++i)
        room->ChestBehaviourClicked(*room->m_chestBehaviours[static_cast<std::size_t>(i)]);
    return room;
}

engine::Component* OpenRatingOnRate(MainSceneUIManager& m) {
    auto* popup = m.OpenPopup<RatingPopup>();
    // The popup is taken on to its second question, whose buttons are not the ones it opens with.
    popup->OpenRatePanel();
    return popup;
}

// The first entry only fetches the main panel, which the scene already shows, and does not open
// it. It has to stay first, because later entries open other panels in its place.
const ScreenCase kScreens[] = {
    {"MainPanel", [](MainSceneUIManager& m) -> engine::Component* { return m.GetPanel<MainPanel>(); }},
    {"GamePanel",
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* hud = m.OpenPanel<GamePanel>();
         hud->OnProgressUpdate(1); // brings the NEXT button out
         return hud;
     }},
    {"WinPopup", [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<WinPopup>(); }},
    {"SettingsPopup",
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<SettingsPopup>(); }},
    {"OfflineEarningPopup",
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<OfflineEarningPopup>();
         popup->SetValue(48);
         return popup;
     }},
    {"OfflineEarningPopup with a video",
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<OfflineEarningPopup>();
         popup->SetValue(48);
         // The event is raised by hand, so this case needs no real video service to bring out the
         // offer. It is the only difference from the case above.
         Tandor::ApplicationManager::onRewardedVideoAvailabilityChange(true);
         return popup;
     }},
    {"OfflineEarningNotificationPopup",
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<OfflineEarningNotificationPopup>(); }},
    {"LeaveGamePopup",
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<LeaveGamePopup>(); }},
    {"WinPopupKey", [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<WinPopupKey>(); }},
    {"WinPopupMoodBar",
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<WinPopupMoodBar>();
         // Both values are set by hand, so the popup is filled as after a level without one being
         // played.
         popup->SetMood(1, 1);
         return popup;
     }},
    {"LosePopup", [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<LosePopup>(); }},
    {"CollectPopupStars",
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<CollectPopupStars>();
         popup->SetStar(3, 1);
         return popup;
     }},
    {"CollectPopup",
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<CollectPopup>();
         popup->SetMood(1, 1);
         return popup;
     }},
    {"ChestRoomPanel", [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPanel<ChestRoomPanel>(); }},
    {"ChestRoomPanel without keys", OpenChestRoomWithoutKeys},
    {"RatingPopup", [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<RatingPopup>(); }},
    {"RatingPopup rate", OpenRatingOnRate},
};

TEST_F(MainSceneUiTest, EveryShownButtonIsOnScreenLargeAndOnTop) {
    const engine::EventSystem& events = engine::EventSystem::Of(*w.world);
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        engine::Component* shown = screen.open(*ui);
        ASSERT_NE(shown, nullptr);
        // The popups open with a pop. A rectangle or a topmost hit measured during it would belong
        // to a passing state.
        w.Step(kOpeningFrames);
        // Called without true, so only active buttons are found. Those a screen keeps hidden in
        // this state are not measured.
        const auto buttons = shown->GetObject().GetComponentsInChildren<PushButton>();
        // A screen that opened without any button would otherwise pass, because the loop below
        // would have nothing to look at.
        EXPECT_FALSE(buttons.empty());
        for (const PushButton* button : buttons) {
            SCOPED_TRACE(button->GetObject().Name());
            const engine::Rect rect = button->GetObject().GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_GE(rect.Min().x, 0.f);
            EXPECT_GE(rect.Min().y, 0.f);
            EXPECT_LE(rect.Max().x, kScreenWidth);
            EXPECT_LE(rect.Max().y, kScreenHeight);
            // The headless screen has one pixel for each canvas unit, so the height in pixels can
            // be compared with a limit in canvas units.
            EXPECT_GE(rect.size.y, kMinButtonHeight);
            // Only the middle of the button is tested. A graphic that overlaps just its rim does
            // not count as covering it.
            const engine::Graphic* top = events.RaycastTopmost(rect.Center());
            ASSERT_NE(top, nullptr);
            // The hit may be the button's own graphic or something inside it, such as its label or
            // icon. Both mean that the press reaches the button.
            EXPECT_TRUE(&top->GetObject() == &button->GetObject() ||
                        top->GetObject().IsChildOf(button->GetObject()))
                << "covered by " << top->GetObject().Name();
        }
        // The applied size is what is left after a text has been shrunk to fit its rectangle, so a
        // text that is too long shows up as a size that is too small.
        for (const engine::Text* text : shown->GetObject().GetComponentsInChildren<engine::Text>())
            EXPECT_GE(text->AppliedFontSize(), kMinTextSize)
                << text->GetObject().Name() << " \"" << text->text << "\"";
        // Done at the end of each round: a popup left open would lie over the next screen and fail
        // its topmost check.
        HideAtOnce(*ui, *shown);
    }
}

TEST_F(MainSceneUiTest, TheLongestTextsStayReadable) {
    auto* hud = ui->OpenPanel<GamePanel>();
    auto* settings = ui->OpenPopup<SettingsPopup>();
    w.Step(kOpeningFrames);
    // The menu is not the panel opened here, yet its labels can be measured: the size is asked for
    // right after the text is set, with no step between.
    MainPanel& menu = *ui->GetPanel<MainPanel>();
    // Each text is written straight into its label, so the test needs no level or balance that
    // would lead to it. A label may appear more than once, as the mission text does for two long
    // missions.
    const std::vector<std::pair<engine::Text*, const char*>> longest = {
        {hud->m_missionText.Get(), "Engrave teeth!"},
        {hud->m_missionText.Get(), "Fill cavities!"},
        {hud->m_levelText.Get(), "Level 1000"},
        {hud->moneyText.Get(), "999.9Qa"},
        {menu.levelText.Get(), "Level 1000"},
        {menu.moneyText.Get(), "999.9Qa"},
        {settings->m_hapticButtonLabel.Get(), "Vibrations   OFF"},
    };
    for (const auto& [label, text] : longest) {
        ASSERT_NE(label, nullptr);
        // Replaces the game's own text. No step follows, so nothing writes over it before the size
        // is read.
        label->text = text;
        EXPECT_GE(label->AppliedFontSize(), kMinTextSize)
            << label->GetObject().Name() << " \"" << text << "\"";
    }
}

// ---- labels in every language --------------------------------------------------------------------

// A label's lines and extent as the engine lays it out in its rectangle: no more lines than the
// rectangle holds at the label's font size (shrinking onto more lines is a wrap), its widest line
// and its lines inside the rectangle, and a button's own label inside the button.
void ExpectFitsItsRectangle(const engine::Text& label) {
    constexpr float kTolerance = 0.01f; // canvas units
    engine::World& world = label.GetWorld();
    // The rectangle is taken in canvas units, the units of the font size and the laid-out size,
    // and not in screen pixels.
    const glm::vec2 rect = engine::UiSpaceOf(label.GetObject(), engine::ScreenSizeOf(world)).size;
    const int lines = label.LineCount();
    const glm::vec2 laidOut = label.LaidOutSize();
    // Fatal, because the line count is the divisor just below. A label without text must be
    // filtered out by the caller.
    ASSERT_GT(lines, 0);
    const float lineAtFontSize =
        laidOut.y / static_cast<float>(lines) * label.fontSize / label.AppliedFontSize();
    // The number of such lines the rectangle holds, with at least one allowed for a rectangle
    // lower than a line. With 72 a line, a height of 100 gives 1, so a label shrunk onto two lines
    // fails. The small addition keeps a height of exactly two lines from being rounded down to
    // one.
    const int laidOutFor = std::max(1, static_cast<int>(std::floor(rect.y / lineAtFontSize + 1e-3f)));
    EXPECT_LE(lines, laidOutFor) << "wraps, at " << label.AppliedFontSize() << " of " << label.fontSize;
    EXPECT_LE(laidOut.x, rect.x + kTolerance) << "runs out of its rectangle's sides";
    EXPECT_LE(laidOut.y, rect.y + kTolerance) << "runs out of its rectangle's top or bottom";
    // Climbs to the nearest button above the label and stops there. A label with no button above
    // it is checked against its own rectangle only.
    for (const engine::Object* up = label.GetObject().Parent(); up; up = up->Parent()) {
        const PushButton* button = up->GetComponent<PushButton>();
        if (!button) continue;
        if (button->m_text.Get() != &label) break; // a caption that comes and goes with the button
        const engine::Rect face = up->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect own = label.GetObject().GetComponent<engine::RectTransform>()->ScreenRect();
        // The part the two rectangles share equals the label's own rectangle only if the label
        // lies wholly inside the button.
        EXPECT_EQ(own.Intersection(face), own) << "runs out of its button " << up->Name();
        break;
    }
}

// One row of the label table. The variants run in order on a single opening of the screen, so each
// starts from what the one before it left, and a row that names none gets one that does nothing,
// so that its labels are still checked once.
struct LabelScreen {
    const char* name;
    long long frames;                                            // until its opening and its counts are over
    std::function<engine::Component*(MainSceneUIManager&)> open; // shows the screen, returns it
    // Each puts a text of its own on the shown screen (a mission, a setting); one that does nothing
    // checks the screen as it opened.
    std::vector<std::function<void(engine::Component&)>> variants{[](engine::Component&) {}};
};

template <class Screen>
std::function<void(engine::Component&)> On(void (*change)(Screen&)) {
    // Turns a function on one screen class into one on any component, as the table needs. The cast
    // is to a reference, so a variant listed under the wrong screen throws and cannot run on a
    // null pointer.
    return [change](engine::Component& shown) { change(dynamic_cast<Screen&>(shown)); };
}

template <Activity activity>
void ShowMission(GamePanel& hud) {
    // The activity is a template argument so that each mission is a plain function without
    // captures, which is what On accepts.
    hud.OnActivityChange(activity, Activity::None);
}
template <Tandor::Skin::Rarity rarity>
void ShowClientBanner(GamePanel& hud) {
    // The rarity is given before the level start is announced, so the start already finds it.
    hud.UpdateLevel(rarity);
    hud.OnLevelStart();
}
void ShowVideoOffer(OfflineEarningPopup&) {
    // The popup is not used: the event is static and reaches whoever listens to it.
    Tandor::ApplicationManager::onRewardedVideoAvailabilityChange(true);
}
template <bool on>
void ShowVibrations(SettingsPopup& settings) {
    // The setting is written before the label is refreshed, so that the label is made from the new
    // value.
    Tandor::ApplicationManager::datas().isVibrationActive(on);
    settings.UpdateHapticButtonLabel();
}

template <int page>
void ShowShopPage(ShopPanel& shop) {
    shop.SetPanel(page);
}

// The main panel is opened here and not just fetched, because the whole table runs once for each
// balance and the second pass begins after other panels have been shown. The frame counts differ
// because some screens go on counting or fading after their opening pop, and a label measured too
// early would not yet carry its final text.
const LabelScreen kLabelScreens[] = {
    {"MainPanel", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPanel<MainPanel>(); }},
    {"GamePanel",
     kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPanel<GamePanel>(); },
     {On(ShowMission<Activity::Cleaning>), On(ShowMission<Activity::Repairing>),
      On(ShowMission<Activity::Cutting>), On(ShowMission<Activity::Removing>),
      On(ShowMission<Activity::Engraving>), // brings the NEXT button out
      On(ShowClientBanner<Tandor::Skin::Rarity::RARE>), On(ShowClientBanner<Tandor::Skin::Rarity::EPIC>)}},
    {"WinPopup", 90, // the opening pop, then the count of the gold of three stars
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* win = m.OpenPopup<WinPopup>();
         // The popup gets its amount after it has been opened, and the frames of this row are long
         // enough for the count to reach its end.
         win->Init(100);
         return win;
     }},
    {"SettingsPopup",
     kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<SettingsPopup>(); },
     {On(ShowVibrations<true>), On(ShowVibrations<false>)}},
    {"OfflineEarningPopup", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<OfflineEarningPopup>();
         popup->SetValue(48); // the longest absence that earns, in hours
         return popup;
     },
     {[](engine::Component&) {}, On(ShowVideoOffer)}},
    {"OfflineEarningNotificationPopup", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<OfflineEarningNotificationPopup>(); }},
    {"LeaveGamePopup", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<LeaveGamePopup>(); }},
    {"WinPopupKey", 180, // the opening pop, the key's move and the continue label's fade
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<WinPopupKey>(); }},
    {"WinPopupMoodBar", kOpeningFrames, // the badge's pop in, with the largest reward, before its coins fly
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<WinPopupMoodBar>();
         // The factor lies far beyond the largest 64-bit number, about 1.8e19, so the label has to
         // cope with the widest amount the popup can show.
         popup->SetMood(1, 1e30f);
         return popup;
     }},
    {"LosePopup", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<LosePopup>(); }},
    {"LosePopup with keys to revive", 180, // the opening pop and the restart label's fade
     [](MainSceneUIManager& m) -> engine::Component* {
         // Written before the popup is opened, so that it opens with the keys already there.
         Tandor::ApplicationManager::datas().chestRoomProgressionStep(3);
         return m.OpenPopup<LosePopup>();
     }},
    {"CollectPopupStars", 150, // the opening pop and the count, with the largest reward
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<CollectPopupStars>();
         popup->SetStar(3, 1e30f);
         // Adds the skin banner, whose label is then measured along with the others. The other
         // collect popup does the same with the other rarity, so both are covered.
         popup->UpdateSkinRarity(Tandor::Skin::Rarity::EPIC);
         return popup;
     }},
    {"CollectPopup", 150,
     [](MainSceneUIManager& m) -> engine::Component* {
         auto* popup = m.OpenPopup<CollectPopup>();
         popup->SetMood(1, 1e30f);
         popup->UpdateSkinRarity(Tandor::Skin::Rarity::RARE);
         return popup;
     }},
    {"ShopPanel", 60, // the slide in
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPanel<ShopPanel>(); },
     {On(ShowShopPage<0>), On(ShowShopPage<1>), On(ShowShopPage<2>)}},
    {"FreeSkinPopup", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<FreeSkinPopup>(); }},
    {"ChestRoomPanel", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPanel<ChestRoomPanel>(); }},
    {"ChestRoomPanel without keys", kOpeningFrames, OpenChestRoomWithoutKeys},
    {"RatingPopup", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* { return m.OpenPopup<RatingPopup>(); }},
    {"RatingPopup rate", kOpeningFrames, OpenRatingOnRate},
    {"ProcessingPopup", kOpeningFrames,
     [](MainSceneUIManager& m) -> engine::Component* {
         m.OpenProcessingPopup("Please wait...");
         // Opening the overlay is not asked for its component here, so it is read from the
         // manager's reference. The loop closes it with a call of its own.
         return m.m_processingPopup.Get();
     }},
};

// One run per system language: the culture it picks writes the digits and separators of every
// number shown.
class ScreenLabelsTest : public testing::TestWithParam<std::string> {
protected:
    // The language has to be in the settings before the world is built, so they are made by a
    // function that the member below can call in its initializer.
    static engine::PlatformSettings InLanguage(const std::string& language) {
        engine::PlatformSettings settings;
        settings.language = language;
        return settings;
    }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used here
    // already.
    testing_support::RootWorld w{InLanguage(GetParam())};
};

// The language's name becomes the end of the test's name. GoogleTest accepts only letters, digits
// and underscores there, and no two alike, so the list of languages has to keep to that.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenLabelsTest, testing::ValuesIn(engine::SystemLanguageNames()),
                         [](const testing::TestParamInfo<std::string>& language) { return language.param; });

TEST_P(ScreenLabelsTest, EveryShownLabelStaysOnItsLinesInsideItsRectangle) {
    // This fixture does not share the other one's SetUp, so the cover is waited out and the
    // manager looked up here.
    MainSceneUIManager* ui = ShownUi(w);
    ASSERT_NE(ui, nullptr);
    // The stored level counts from zero and the label from one, so 999 is the value for the
    // longest level text.
    w.Datas().level(999); // "Level 1000"
    // The widest balances: the most digits before the largest suffixes, and the largest balance.
    for (const std::uint64_t coins :
         {std::uint64_t{999'999'999'999'999'999}, std::numeric_limits<std::uint64_t>::max()}) {
        // The first balance is one less than 10 to the power of 18, the second about 1.8e19, the
        // most that 64 bits hold.
        w.Datas().coins(coins);
        for (const LabelScreen& screen : kLabelScreens) {
            SCOPED_TRACE(std::string(screen.name) + " with " + std::to_string(coins) + " coins");
            engine::Component* shown = screen.open(*ui);
            ASSERT_NE(shown, nullptr);
            // The balance above was written straight into the data. Adding nothing to it, after
            // the screen is open, makes the screen's own counters take it over.
            Tandor::ApplicationManager::AddCoins(0); // the counters show the balance
            w.Step(screen.frames);
            for (std::size_t v = 0; v < screen.variants.size(); ++v) {
                SCOPED_TRACE("variant " + std::to_string(v));
                // The labels are measured right after the variant, with no step between, so
                // whatever it changes must be in place when it returns.
                screen.variants[v](*shown);
                // Collected again for each variant, because a variant can bring out labels that
                // were hidden before.
                for (const engine::Text* label : shown->GetObject().GetComponentsInChildren<engine::Text>()) {
                    // A label that is switched off is not seen, and an empty one has no lines and
                    // would trip the line count check in ExpectFitsItsRectangle.
                    if (!label->IsActiveAndEnabled() || label->text.empty()) continue;
                    SCOPED_TRACE(label->GetObject().Name() + " \"" + label->text + "\"");
                    ExpectFitsItsRectangle(*label);
                }
            }
            HideAtOnce(*ui, *shown);
            // Called after each screen, although only the last row opens the overlay, so closing
            // it must also work when it is not open.
            ui->CloseProcessingPopup();
        }
    }
}

// ---- the layout's wiring -------------------------------------------------------------------------

TEST_F(MainSceneUiTest, WinPopupCountsItsGoldAfterOpeningAndContinueClosesIt) {
    WinPopup& win = *ui->OpenPopup<WinPopup>();
    // The amount is given right after opening, and the label must still read 0 on the next line:
    // the count waits for the opening to end.
    win.Init(100);
    EXPECT_EQ(win.m_goldText->text, "0");
    w.Step(90); // the opening pop, then the 0.75 s count
    // The amount given was 100 and the label ends at 150, so the figure shown is the popup's own
    // result and not the one passed to Init.
    EXPECT_EQ(win.m_goldText->text, "150");
    Click(*win.m_closeButton);
    // Checked straight after the click, whose two steps are all the time the popup gets to close.
    EXPECT_FALSE(win.GetObject().ActiveSelf());
    EXPECT_EQ(ui->activePopup(), nullptr);
}

TEST_F(MainSceneUiTest, QuitConfirmationNoClosesAndYesQuits) {
    struct Case {
        const char* button;
        bool quits;
    };
    // No comes first, while no quit has been asked for. The other way round, a request left by Yes
    // could still stand when No is checked.
    for (const Case c : {Case{"No", false}, Case{"Yes", true}}) {
        SCOPED_TRACE(c.button);
        LeaveGamePopup& leave = *ui->OpenPopup<LeaveGamePopup>();
        int declined = 0;
        leave.onDecline.Add([&declined] { ++declined; });
        w.Step(kOpeningFrames);
        Click(c.quits ? *leave.m_acceptButton : *leave.m_declineButton);
        // One check serves both cases: Yes must ask the platform to quit and No must not.
        EXPECT_EQ(w.platform->QuitRequested(), c.quits);
        if (!c.quits) {
            EXPECT_FALSE(leave.GetObject().ActiveSelf()) << "NO also closes";
            // Exactly once: closing through NO must not report the refusal a second time.
            EXPECT_EQ(declined, 1);
        }
    }
}

TEST_F(MainSceneUiTest, MiniatureHiddenByTheTriggerReturnsWhenTheHudOpensAgain) {
    GamePanel& hud = *ui->OpenPanel<GamePanel>();
    w.Step(30);
    engine::Animator& miniature = *hud.m_miniature->GetObject().GetComponent<engine::Animator>();
    EXPECT_EQ(miniature.CurrentState(), "Shown");
    // A change to no activity is what hides the miniature here, so no level has to be played for
    // it.
    hud.OnActivityChange(Activity::None, Activity::None);
    w.Step(30);
    EXPECT_EQ(miniature.CurrentState(), "Hidden");
    // The state's name alone would not prove that the miniature is gone from view. The scale of 0
    // does, and the scale of 1 at the end proves its return.
    EXPECT_FLOAT_EQ(hud.m_miniature->GetObject().GetTransform().localScale.x, 0.f);
    // A level loaded while the HUD is hidden triggers it again; the next opening shows it anyway.
    ui->OpenPanel<MainPanel>();
    // The hiding is asked for again while another panel is open. A request kept until the HUD
    // returns would hide the miniature just as it should appear.
    hud.OnActivityChange(Activity::None, Activity::None);
    ui->OpenPanel<GamePanel>();
    w.Step(30);
    EXPECT_EQ(miniature.CurrentState(), "Shown");
    EXPECT_FLOAT_EQ(hud.m_miniature->GetObject().GetTransform().localScale.x, 1.f);
}

TEST_F(MainSceneUiTest, ProcessingOverlayCoversTheMenuWithATurningIndicator) {
    ui->OpenProcessingPopup("Please wait...");
    w.Step();
    const engine::Object& indicator = *ui->m_processingPopup->m_processIndicator;
    // Read after the first step, so the comparison is between two frames in which the overlay is
    // open.
    const float before = indicator.GetTransform().LocalEulerAngles().z;
    w.Step(10);
    // Only a difference is asked for, not a speed or a direction. A full turn in exactly ten steps
    // would look like standing still.
    EXPECT_NE(indicator.GetTransform().LocalEulerAngles().z, before);
    const PushButton& start = *ui->GetPanel<MainPanel>()->m_startButton;
    // Casts at the middle of the start button, which lies under the overlay. The topmost hit must
    // belong to the overlay for a press there to be kept from the menu.
    const engine::Graphic* top = engine::EventSystem::Of(*w.world).RaycastTopmost(
        start.GetObject().GetComponent<engine::RectTransform>()->ScreenRect().Center());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->GetObject().IsChildOf(ui->m_processingPopup->GetObject()))
        << "the menu is still pressable";
}

} // namespace
