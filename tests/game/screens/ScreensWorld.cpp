/*
 * Builds a small main scene in code and plays it frame by frame through simulated taps, so that
 * tests act as a player would. The constructor writes a save file and then loads the scene; Build
 * creates the application root, the game manager, the canvas with its screens and, last, the scene
 * manager that opens the main menu. The build methods wire the components' fields by hand and keep
 * raw pointers for the tests. Those pointers hold only while the world lives: the destructor ends
 * it and then checks that no static event kept a listener.
 */
#include "ScreensWorld.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/services/Haptics.h"
#include "engine/services/RateAlertDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/FXManager.h"
#include "game/gameplay/Level.h"
#include "game/ui/AUIPopup.h"
#include "game/ui/ProcessingPopup.h"
#include "support/game/ExpectNoRunLeft.h"
#include "support/game/GameWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace screens_test {

using Tandor::UI::PushButton;
namespace ui = Tandor::Scene::MainScene::UI;

namespace {

// Every object made here has a RectTransform, so the callers below use the result of GetComponent
// for it without a null check. The parent owns the new child; the returned reference is only a
// view.
engine::Object& UiObject(engine::Object& parent, const std::string& name, glm::vec2 position = {0, 0},
                         glm::vec2 size = {200, 120}) {
    engine::Object& object = parent.CreateChild(name);
    object.AddComponent<engine::RectTransform>(
        engine::RectTransformDef{.anchoredPosition = position, .sizeDelta = size});
    return object;
}

// A full-screen page or dialog that catches no pointer itself.
engine::Object& Screen(engine::Object& canvas, const std::string& name) {
    // Anchors from 0 to 1 with no extra size stretch the object over the whole canvas. No image is
    // added, so taps in the gaps between the buttons aren't caught by the screen itself.
    engine::Object& object = canvas.CreateChild(name);
    object.AddComponent<engine::RectTransform>(
        engine::RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    return object;
}

// The text gets a child object of its own, so hiding the parent hides the label with it.
engine::Text& Label(engine::Object& parent, const std::string& name) {
    return UiObject(parent, name).AddComponent<engine::Text>();
}

// Buttons sit apart from each other, so a click reaches exactly one.
PushButton& Button(engine::Object& parent, const std::string& name, glm::vec2 position) {
    engine::Object& object = UiObject(parent, name, position);
    // The image gives the pointer something to hit over the button's whole rect; the pure
    // decorations elsewhere in this file switch their raycastTarget off for the opposite reason.
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<PushButton>();
    // The button's own rect serves as the animated one, so no extra child is needed.
    button.m_animationTransform = object.GetComponent<engine::RectTransform>();
    return button;
}

engine::Sprite Picture(engine::Color32 color) {
    return engine::Sprite{.texture = testing_support::SolidTexture(color, 4)};
}

// Starts in "shown", and the "hide" trigger leads to "hidden". No transition leads back, so once
// hidden the miniature stays so until the controller starts over.
std::shared_ptr<engine::AnimatorController> MiniatureController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "shown";
    controller->states = {{.name = "shown"}, {.name = "hidden"}};
    controller->transitions = {{.to = "hidden", .trigger = "hide"}};
    return controller;
}

engine::PlatformSettings Settings() {
    engine::PlatformSettings settings;
    // The same constant is the base for the saved quit time in the constructor, so the length of
    // an absence is exact and doesn't depend on the day the test runs.
    settings.clockStartUtc = kClock;
    return settings;
}

} // namespace

// The order matters: the splash state and the save file have to be in place before the scene is
// loaded, because the first frames read them and choose what the menu shows.
ScreensWorld::ScreensWorld(ScreensOptions options) : HeadlessWorld(Settings()) {
    backend = std::make_unique<engine::HeadlessBackend>(*world, options.frameTime);
    platform->SetSplashScreenFinished(!options.splashShowing);
    Tandor::SavedDatas saved;
    saved.level = options.savedLevel;
    saved.coins = options.coins;
    saved.chestRoomProgressionStep = options.chestSteps;
    // Without an absence the quit time keeps its default value. With one of 259200 seconds, the
    // file says that the player left exactly three days before the clock starts.
    if (options.absence)
        saved.lastApplicationQuitTime = static_cast<std::uint32_t>(kClock - *options.absence);
    Tandor::SavedDatas::SaveDatas(saved, platform->DataDirectory());
    // The function stays registered with the world after this constructor returns, so options is
    // captured as a copy; a reference to the parameter would dangle.
    world->RegisterScene("ScreensTest", [this, options](engine::Scene& scene) { Build(scene, options); });
    world->LoadSceneNow("ScreensTest");
    Step(2); // the root loads the data, the scene opens the main menu, the menu sets itself up
}

// The backend was built on the world, so it goes first. The world is destroyed here and not left
// to the base class, because the checks below make sense only after the components are gone and
// have removed their listeners.
ScreensWorld::~ScreensWorld() {
    backend.reset();
    world.reset();
    testing_support::ExpectNoRunLeft();
    // These events are static and outlive the world. A listener left behind would be called in the
    // next test of the same process, on an object that no longer exists.
    EXPECT_TRUE(Tandor::GameManager::OnLevelEnd.Empty());
    EXPECT_TRUE(Tandor::GameManager::OnLevelUpdate.Empty());
    EXPECT_TRUE(Tandor::GameManager::OnStarChanged.Empty());
    EXPECT_TRUE(Tandor::GameManager::OnProgressUpdate.Empty());
    EXPECT_TRUE(Tandor::GameManager::OnActivityChange.Empty());
    EXPECT_TRUE(Tandor::UI::AUIPopup::onPopupOpened.Empty());
    EXPECT_TRUE(Tandor::UI::AUIPopup::onPopupClosed.Empty());
}

// Components are added first and their fields filled in afterwards; this works because the whole
// scene is built before the frames that the constructor steps through.
void ScreensWorld::Build(engine::Scene& scene, const ScreensOptions& options) {
    auto assets = std::make_shared<Tandor::GameAssets>();
    assets->StainedTexture = testing_support::SolidTexture({200, 170, 110, 255});
    assets->CleanedTexture = testing_support::SolidTexture({255, 255, 255, 255});
    assets->CavityMaterial = std::make_shared<engine::Material>();
    assets->randomLevel = std::make_shared<Tandor::Level>();
    for (int i = 0; i < 4; ++i)
        assets->levels.push_back(std::make_shared<Tandor::Level>()); // no teeth: won as soon as started
    // Names are the rarity and the index: a count of 2 gives common0 and common1, and a count of 0
    // leaves the list empty. The same goes for the two loops below.
    for (std::size_t i = 0; i < options.commonSkins; ++i)
        assets->commonSkins.push_back(std::make_shared<Tandor::Skin>(
            "common" + std::to_string(i), Tandor::Skin::Rarity::COMMON, nullptr, nullptr));
    for (std::size_t i = 0; i < options.rareSkins; ++i)
        assets->rareSkins.push_back(std::make_shared<Tandor::Skin>(
            "rare" + std::to_string(i), Tandor::Skin::Rarity::RARE, nullptr, nullptr));
    for (std::size_t i = 0; i < options.epicSkins; ++i)
        assets->epicSkins.push_back(std::make_shared<Tandor::Skin>(
            "epic" + std::to_string(i), Tandor::Skin::Rarity::EPIC, nullptr, nullptr));
    // Everything but the offline earning switch stays at the defaults of the config, so a test
    // that needs another value sets it on the running application.
    auto config = std::make_shared<Tandor::GameConfig>();
    config->application.enableOfflineEarning = options.offlineEarning;

    engine::Object& rootObject = scene.CreateObject("ApplicationManager");
    root = &rootObject.AddComponent<Tandor::ApplicationManager>();
    ratePrompt = &rootObject.AddComponent<engine::RatePrompt>();
    root->m_ratePrompt = ratePrompt;
    root->m_gameConfig = config;
    root->m_gameAssets = assets;
    // Gets the same assets and config objects as the root, not copies, so a value changed through
    // one is seen by the other.
    root->m_gameDatas = std::make_shared<Tandor::GameDatas>(platform->DataDirectory(),
                                                            platform->Preferences(), assets, config);

    engine::Object& controller = scene.CreateObject("GameManager");
    game = &controller.AddComponent<Tandor::GameManager>();
    // Twelve empty parents for teeth; they stay empty as long as the levels above have none.
    for (int i = 0; i < 12; ++i)
        game->m_teethParents.emplace_back(&controller.CreateChild("slot" + std::to_string(i)));

    engine::Object& effects = scene.CreateObject("FXManager");
    // The FX manager plays this system for the coin bursts, so tests read the played definition
    // through coinBurst.
    coinBurst = &effects.AddComponent<engine::ParticleSystem>();
    effects.AddComponent<Tandor::FXManager>().m_moneyPS = coinBurst;

    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    ui = &canvas.AddComponent<ui::MainSceneUIManager>();
    BuildMainPanel(canvas);
    BuildGamePanel(canvas);
    BuildPopups(canvas);
    BuildShopPanel(canvas);
    BuildChestRoom(canvas);
    // Has to come after BuildPopups, which assigns the whole popup list and would drop an entry
    // added earlier.
    BuildRatingPopup(canvas);
    engine::Object& processing = Screen(canvas, "ProcessingPopup");
    auto& overlay = processing.AddComponent<Tandor::UI::ProcessingPopup>();
    overlay.m_message = &Label(processing, "Message");
    // The overlay starts hidden and has its own field in the UI manager instead of a place in the
    // popup list, so it can lie over an open popup without being the active one.
    processing.SetActive(false);
    ui->m_processingPopup = &overlay;

    engine::Object& sceneObject = scene.CreateObject("MainSceneManager");
    sceneManager = &sceneObject.AddComponent<Tandor::Scene::MainScene::MainSceneManager>();
    sceneManager->m_UIManager = ui;
    // The scene manager is made last, since it needs both the UI manager and the panel that it
    // opens first.
    sceneManager->m_openingPanel = mainPanel;
}

void ScreensWorld::BuildMainPanel(engine::Object& canvas) {
    engine::Object& object = Screen(canvas, "MainPanel");
    mainPanel = &object.AddComponent<ui::MainPanel>();
    mainPanel->moneyText = &Label(object, "Coins");
    mainPanel->levelText = &Label(object, "Level");
    mainPanel->m_secureSplashScreenImage = &UiObject(object, "Cover");
    mainPanel->m_startButton = &Button(object, "Start", {0, -600});
    // Buttons are 200 wide, so this one covers x from -400 to -200, Vibrate -100 to 100 and
    // Settings 200 to 400. The gaps of 100 keep a tap in the middle of one away from its
    // neighbours.
    mainPanel->m_shopButton = &Button(object, "Shop", {-300, 600});
    shopButton = &mainPanel->m_shopButton->GetObject().AddComponent<ui::ShopButton>();
    shopButton->m_pushButton = mainPanel->m_shopButton;
    // The count is a child of the badge and the badge a child of the shop button, so hiding the
    // badge takes the number along and leaves the button usable.
    engine::Object& badge = UiObject(mainPanel->m_shopButton->GetObject(), "Badge");
    shopButton->m_alertIcon = &badge;
    shopButton->m_alertText = &Label(badge, "Count");
    mainPanel->m_settingsButton = &Button(object, "Settings", {300, 600});

    PushButton& vibrate = Button(object, "Vibrate", {0, 600});
    // Both pictures are kept as members, so a test can compare the sprite on the button with the
    // one expected for the setting.
    vibrationOn = Picture({0, 255, 0, 255});
    vibrationOff = Picture({255, 0, 0, 255});
    vibrateButton = &vibrate.GetObject().AddComponent<ui::VibrateButton>();
    vibrateButton->m_vibration = vibrationOn;
    vibrateButton->m_noVibration = vibrationOff;
    // Not null, because Button has already put an image on this object.
    vibrateButton->m_image = vibrate.GetObject().GetComponent<engine::Image>();
    vibrateButton->m_pushButton = &vibrate;
    ui->m_panels.emplace_back(mainPanel);
}

void ScreensWorld::BuildGamePanel(engine::Object& canvas) {
    engine::Object& object = Screen(canvas, "GamePanel");
    gamePanel = &object.AddComponent<ui::GamePanel>();
    engine::Object& top = UiObject(object, "TopBar", {0, 800}, {1000, 300});
    gamePanel->m_topUI = &top.AddComponent<engine::CanvasGroup>();
    engine::Object& miniatureObject = UiObject(object, "Miniature", {-400, 400});
    gamePanel->m_miniature = &miniatureObject.AddComponent<engine::CanvasGroup>();
    miniature = &miniatureObject.AddComponent<engine::Animator>();
    miniature->controller = MiniatureController();
    gamePanel->moneyText = &Label(object, "Coins");
    gamePanel->m_levelText = &Label(top, "Level");
    gamePanel->m_missionText = &Label(top, "Mission");
    gamePanel->m_iconMission = &UiObject(top, "MissionIcon").AddComponent<engine::Image>();
    // The red channel is 50 * i, so the icons have 0, 50, 100, 150 and 200 and can be told apart.
    // A seventh icon would need 300, which no longer fits in a byte.
    for (std::uint8_t i = 0; i < 5; ++i)
        missionIcons.push_back(Picture({static_cast<std::uint8_t>(50 * i), 0, 0, 255}));
    gamePanel->m_iconMissionImage = missionIcons;
    gamePanel->m_progressionGauge = &UiObject(top, "Gauge").AddComponent<engine::Image>();
    for (int i = 0; i < 3; ++i) {
        auto& star = UiObject(top, "Star" + std::to_string(i)).AddComponent<engine::Image>();
        auto& cross = UiObject(star.GetObject(), "Cross").AddComponent<engine::Image>();
        // Stars and crosses are decoration; with raycastTarget left on they could take taps meant
        // for something beneath them.
        star.raycastTarget = cross.raycastTarget = false;
        gamePanel->m_stars.emplace_back(&star);
        gamePanel->m_starsCross.emplace_back(&cross);
    }
    gamePanel->m_epicClientAnimation = &UiObject(object, "EpicBanner");
    gamePanel->m_rareClientAnimation = &UiObject(object, "RareBanner");
    gamePanel->m_nextToolButton = &Button(object, "NextTool", {0, -700});
    auto& frame = UiObject(object, "Frame", {0, 0}, {400, 300}).AddComponent<engine::Image>();
    // The frame covers 400 by 300 in the middle of the screen, so it must let the pointer through
    // during play.
    frame.raycastTarget = false;
    gamePanel->m_ssFrame = &frame;
    ui->m_panels.emplace_back(gamePanel);
}

void ScreensWorld::BuildPopups(engine::Object& canvas) {
    engine::Object& win = Screen(canvas, "WinPopup");
    winPopup = &win.AddComponent<ui::WinPopup>();
    for (int i = 0; i < 3; ++i)
        winPopup->m_stars.emplace_back(&UiObject(win, "Star" + std::to_string(i)));
    winPopup->m_goldText = &Label(win, "Gold");
    winPopup->m_closeButton = &Button(win, "Continue", {0, -400});

    engine::Object& settings = Screen(canvas, "SettingsPopup");
    settingsPopup = &settings.AddComponent<ui::SettingsPopup>();
    PushButton& haptic = Button(settings, "Haptic", {0, 0});
    settingsPopup->m_hapticButton = &haptic;
    settingsPopup->m_hapticButtonLabel = &Label(haptic.GetObject(), "Label");
    settingsPopup->m_closeButton = &Button(settings, "Close", {0, -400});

    engine::Object& offline = Screen(canvas, "OfflineEarningPopup");
    offlinePopup = &offline.AddComponent<ui::OfflineEarningPopup>();
    offlinePopup->m_coinGainText = &Label(offline, "Gain");
    offlinePopup->m_collectCoinsButton = &Button(offline, "Collect", {0, -200});
    offlinePopup->m_collectCoinsRewardButton = &Button(offline, "CollectVideo", {0, -350});
    // Marks a button that offers a video. Such a button is shown and usable only while a video is
    // available, so a test without ads finds it hidden.
    offlinePopup->m_collectCoinsRewardButton->m_adButton = true;

    engine::Object& notification = Screen(canvas, "OfflineEarningNotificationPopup");
    notificationPopup = &notification.AddComponent<ui::OfflineEarningNotificationPopup>();
    // The row at y -800 lies clear of the offer's buttons at -200 and -350, so a tap on an answer
    // can't land on a collect button instead.
    notificationPopup->m_acceptButton = &Button(notification, "Yes", {-300, -800});
    notificationPopup->m_declineButton = &Button(notification, "No", {300, -800});
    // Closing and declining share one button, so a single tap on it fills both roles and the popup
    // has to cope with that.
    notificationPopup->m_closeButton = notificationPopup->m_declineButton;

    engine::Object& leave = Screen(canvas, "LeaveGamePopup");
    leavePopup = &leave.AddComponent<ui::LeaveGamePopup>();
    leavePopup->m_acceptButton = &Button(leave, "Yes", {-300, -800});
    leavePopup->m_declineButton = &Button(leave, "No", {300, -800});

    engine::Object& lose = Screen(canvas, "LosePopup");
    losePopup = &lose.AddComponent<ui::LosePopup>();
    losePopup->m_restartButton = &Button(lose, "Restart", {0, -500});
    losePopup->m_restartText = &Label(losePopup->m_restartButton->GetObject(), "Label");
    losePopup->m_continueButton = &Button(lose, "Revive", {0, -250});
    losePopup->m_continueButton->m_adButton = true;
    // A bare object without an image: the popup can show and hide it, but it takes no taps from
    // the buttons.
    losePopup->m_noKeysHint = &UiObject(lose, "Hint");

    engine::Object& key = Screen(canvas, "WinPopupKey");
    winKeyPopup = &key.AddComponent<ui::WinPopupKey>();
    winKeyPopup->m_openChestRoomImage = &UiObject(key, "ChestDue");
    winKeyPopup->m_continueButton = &Button(key, "Continue", {0, -500});
    winKeyPopup->m_noThanksText = &Label(winKeyPopup->m_continueButton->GetObject(), "Label");
    winKeyPopup->m_openChestRoomRewardedButton = &Button(key, "OpenChest", {0, -250});
    winKeyPopup->m_openChestRoomRewardedButton->m_adButton = true;
    engine::Object& bar = UiObject(key, "KeyProgress");
    auto& progress = bar.AddComponent<ui::ChestRoomProgressBar>();
    progress.m_isAutonomousOnStart = false;
    // Patterns and keys are filled in pairs, so index i means the same step in both lists.
    for (int i = 0; i < 4; ++i) {
        progress.m_activePatterns.emplace_back(
            &UiObject(bar, "Step" + std::to_string(i)).AddComponent<engine::Image>());
        progress.m_activeKeys.emplace_back(
            &UiObject(bar, "Key" + std::to_string(i)).AddComponent<engine::Image>());
    }
    winKeyPopup->m_keyProgress = &progress;

    engine::Object& mood = Screen(canvas, "WinPopupMoodBar");
    winMoodBarPopup = &mood.AddComponent<ui::WinPopupMoodBar>();
    winMoodBarPopup->m_openChestRoomImage = &UiObject(mood, "ChestDue");
    winMoodBarPopup->m_continueButton = &Button(mood, "Continue", {0, -500});
    winMoodBarPopup->m_noThanksText = &Label(winMoodBarPopup->m_continueButton->GetObject(), "Label");
    winMoodBarPopup->m_openChestRoomRewardedButton = &Button(mood, "OpenChest", {0, -250});
    winMoodBarPopup->m_openChestRoomRewardedButton->m_adButton = true;
    engine::Object& badge = UiObject(mood, "Badge");
    // The popup is given rects here, not images. They come from UiObject, which adds one to each
    // object, so neither this nor the gauge fill can be null.
    winMoodBarPopup->m_goldRewardGO = badge.GetComponent<engine::RectTransform>();
    winMoodBarPopup->m_goldRewardText = &Label(badge, "Label");
    winMoodBarPopup->m_gaugeFill = UiObject(mood, "GaugeFill").GetComponent<engine::RectTransform>();

    engine::Object& collect = Screen(canvas, "CollectPopupStars");
    // Mind the names: collectPopup is the CollectPopupStars, while the plain CollectPopup further
    // down is moodPopup.
    collectPopup = &collect.AddComponent<ui::CollectPopupStars>();
    for (int i = 0; i < 3; ++i) {
        // Same pairing as in the game panel: each cross is a child of its star, and index i in
        // both lists belongs to the same star.
        auto& star = UiObject(collect, "Star" + std::to_string(i)).AddComponent<engine::Image>();
        auto& cross = UiObject(star.GetObject(), "Cross").AddComponent<engine::Image>();
        star.raycastTarget = cross.raycastTarget = false;
        collectPopup->m_stars.emplace_back(&star);
        collectPopup->m_starsCross.emplace_back(&cross);
    }
    collectPopup->m_goldRewardText = &Label(collect, "Reward");
    collectPopup->m_continueButton = &Button(collect, "NoThanks", {0, -600});
    collectPopup->m_noThanksText = &Label(collectPopup->m_continueButton->GetObject(), "Label");
    collectPopup->m_collectRewardedButton = &Button(collect, "CollectX5", {0, -350});
    collectPopup->m_collectRewardedButton->m_adButton = true;
    collectPopup->m_rareSkin = &UiObject(collect, "RareSkin");
    collectPopup->m_epicSkin = &UiObject(collect, "EpicSkin");
    collectPopup->m_beforeScreenShot = &UiObject(collect, "Before").AddComponent<engine::RawImage>();
    collectPopup->m_afterScreenShot = &UiObject(collect, "After").AddComponent<engine::RawImage>();
    // The counter has two uses: it shows the money, and its rect is the target that the coin
    // images fly to. It sits at y 800, away from the flyout, so that the coins have a way to go.
    engine::Object& counter = UiObject(collect, "Coins", {0, 800});
    collectPopup->m_moneyDisplay = &counter.AddComponent<ui::MoneyDisplay>();
    collectPopup->m_moneyDisplay->m_moneyText = &Label(counter, "Label");
    collectPopup->m_moneyDisplay->m_isAutonomousOnStart = false;
    collectPopup->m_moneyDisplay->m_isAutonomousOnUpdate = false;
    engine::Object& flyout = UiObject(collect, "Flyout");
    collectPopup->m_coinsImagesSystem = &flyout.AddComponent<ui::CoinsImagesMovement>();
    collectPopup->m_coinsImagesSystem->m_objectTransform =
        UiObject(flyout, "Coin").GetComponent<engine::RectTransform>();
    collectPopup->m_coinsImagesSystem->m_target = counter.GetComponent<engine::RectTransform>();
    collectPopup->m_coinsImagesSystem->m_particleLife = 0.5f;
    collectPopup->m_coinsImagesSystem->m_spawnTime = 0.2f;

    engine::Object& moodResult = Screen(canvas, "CollectPopup");
    moodPopup = &moodResult.AddComponent<ui::CollectPopup>();
    moodPopup->m_gaugeFill = UiObject(moodResult, "Fill").GetComponent<engine::RectTransform>();
    moodPopup->m_gaugeLine = &UiObject(moodResult, "Line").AddComponent<engine::Image>();
    moodPopup->m_gaugeBackground = &UiObject(moodResult, "Track").AddComponent<engine::Image>();
    moodPopup->m_goldRewardText = &Label(moodResult, "Reward");
    moodPopup->m_continueButton = &Button(moodResult, "NoThanks", {0, -600});

    engine::Object& freeSkin = Screen(canvas, "FreeSkinPopup");
    freeSkinPopup = &freeSkin.AddComponent<ui::FreeSkinPopup>();
    freeSkinPopup->m_watchRVButton = &Button(freeSkin, "Watch", {0, -250});
    freeSkinPopup->m_watchRVButton->m_adButton = true;
    freeSkinPopup->m_closeButton = &Button(freeSkin, "Close", {0, -500});

    // Assigns the whole list, so anything put in before is lost; BuildRatingPopup adds its popup
    // to the end later. A new popup must be named here or added after this call, or the UI manager
    // won't know it.
    ui->m_popups = {winPopup,  settingsPopup,     offlinePopup,    leavePopup,
                    losePopup, winKeyPopup,       winMoodBarPopup, collectPopup,
                    moodPopup, notificationPopup, freeSkinPopup};
}

// The cards lie in a row above the buttons, each its own button.
void ScreensWorld::BuildShopPanel(engine::Object& canvas) {
    engine::Object& object = Screen(canvas, "ShopPanel");
    shopPanel = &object.AddComponent<ui::ShopPanel>();
    shopPanel->m_coinsText = &Label(object, "Coins");
    shopPanel->m_priceText = &Label(object, "Price");
    shopPanel->m_buyButton = &Button(object, "Buy", {-300, -600});
    shopPanel->m_rewardButton = &Button(object, "Reward", {300, -600});
    shopPanel->m_rewardButton->m_adButton = true;
    shopPanel->m_navButtonLeft = &Button(object, "Left", {-450, 0});
    shopPanel->m_navButtonRight = &Button(object, "Right", {450, 0});
    shopPanel->m_backButton = &Button(object, "Back", {-400, 800});
    // The grid gets no layout component, so the cards made under it aren't spread out; ClickCard
    // puts a card in its place before tapping it.
    engine::Object& grid = UiObject(object, "Grid", {0, 300}, {1000, 100});
    shopPanel->m_shopCardParents = &grid;
    engine::Object& card = UiObject(object, "Card", {0, 300}, {100, 100});
    card.AddComponent<engine::Image>();
    // The card uses the plain engine button, not a PushButton, so Click can't be used for it and
    // ClickCard exists instead.
    auto& cardButton = card.AddComponent<engine::Button>();
    auto& shopCard = card.AddComponent<ui::ShopCard>();
    shopCard.m_selectButton = &cardButton;
    shopCard.m_skinImage = &UiObject(card, "Skin").AddComponent<engine::Image>();
    shopCard.m_lockImage = &UiObject(card, "Lock").AddComponent<engine::Image>();
    // The skin and the lock are drawn over the card; they let the pointer through so that a tap
    // reaches the card's own button.
    shopCard.m_skinImage->raycastTarget = shopCard.m_lockImage->raycastTarget = false;
    // This card is only the pattern for the others, so it stays inactive and is neither seen nor
    // tapped itself.
    card.SetActive(false);
    shopPanel->m_shopCardTemplate = &shopCard;
    // Covers 1080 by 1920 and keeps its raycastTarget on, so while it is active it catches the
    // taps meant for the buttons beneath it.
    auto& modal = UiObject(object, "Modal", {0, 0}, {1080, 1920}).AddComponent<engine::Image>();
    shopPanel->m_modal = &modal.GetObject();
    shopPanel->m_itemPreview = &UiObject(object, "Preview", {0, 600}).AddComponent<engine::Image>();
    shopPanel->m_itemPreview->raycastTarget = false;
    shopPanel->m_itemPreviewLocked = &UiObject(object, "PreviewLock", {0, 600}).AddComponent<engine::Image>();
    shopPanel->m_itemPreviewLocked->raycastTarget = false;
    engine::Object& burst = UiObject(object, "Burst");
    shopPanel->m_unlockFX = &burst.AddComponent<engine::ParticleSystem>();
    for (int page = 0; page < 3; ++page)
        shopPanel->m_SkinPanels.emplace_back(&UiObject(object, "Page" + std::to_string(page)));
    ui->m_panels.emplace_back(shopPanel);
}

// Card `id` of the shop's row, at its place among the cards.
void ScreensWorld::ClickCard(std::int32_t id) {
    ui::ShopCard* card = shopPanel->Card(id);
    // A failed assertion leaves only this helper, not the test that called it; the test goes on
    // without the tap.
    ASSERT_NE(card, nullptr);
    auto* rect = card->GetObject().GetComponent<engine::RectTransform>();
    // Gives card 0 x -450, card 3 x -150 and card 9 x 450. Cards are 100 wide, so neighbours touch
    // without overlapping, and ten of them fill the grid's width of 1000. The move has to come
    // before ScreenRect is read below.
    rect->anchoredPosition = {-450.f + 100.f * static_cast<float>(id), 300};
    TapAt(rect->ScreenRect().Center());
}

void ScreensWorld::BuildChestRoom(engine::Object& canvas) {
    engine::Object& room = Screen(canvas, "ChestRoomPanel");
    chestRoom = &room.AddComponent<ui::ChestRoomPanel>();
    for (int i = 0; i < 9; ++i) {
        // Three rows of three, from the top left: chest 0 lies at (-300, 300), chest 5 at (300, 0)
        // and chest 7 at (0, -300). With buttons of 200 by 120, no two overlap.
        const glm::vec2 at{static_cast<float>(300 * (i % 3 - 1)), static_cast<float>(300 * (1 - i / 3))};
        PushButton& button = Button(room, "Chest" + std::to_string(i), at);
        auto& chest = button.GetObject().AddComponent<Tandor::UI::ChestBehaviour>();
        chest.m_button = &button;
        chest.m_coinsText = &Label(button.GetObject(), "Coins");
        chestRoom->m_chestBehaviours.emplace_back(&chest);
    }
    chestRoom->m_bestRewardCheck = &UiObject(room, "Check").AddComponent<engine::Image>();
    // The check lies at the centre by default, over chest 4 at (0, 0), so it must not take that
    // chest's taps.
    chestRoom->m_bestRewardCheck->raycastTarget = false;
    chestRoom->m_coinsRewardHolder = &UiObject(room, "CoinsReward");
    // The amount is a child of the holder, so showing or hiding the holder is enough for both.
    chestRoom->m_coinsRewardText = &Label(*chestRoom->m_coinsRewardHolder, "Amount");
    chestRoom->m_skinRewardHolder = &UiObject(room, "SkinReward");
    engine::Object& keys = UiObject(room, "Keys");
    chestRoom->m_keysHolder = &keys;
    for (int i = 0; i < 3; ++i) {
        auto& key = UiObject(keys, "Key" + std::to_string(i)).AddComponent<engine::Image>();
        // The keys lie at the centre too, over chest 4, and let its taps through for the same
        // reason as the check.
        key.raycastTarget = false;
        chestRoom->m_keysOn.emplace_back(&key);
    }
    // The lowest chests reach down to y -360 and MoreKeys covers -560 to -440, so this button at
    // -700 stays clear of both.
    chestRoom->m_mainMenuButton = &Button(room, "MainMenu", {0, -700});
    chestRoom->m_rewardedKeysButton = &Button(room, "MoreKeys", {0, -500});
    chestRoom->m_rewardedKeysButton->m_adButton = true;
    ui->m_panels.emplace_back(chestRoom);
}

void ScreensWorld::BuildRatingPopup(engine::Object& canvas) {
    engine::Object& rating = Screen(canvas, "RatingPopup");
    ratingPopup = &rating.AddComponent<ui::RatingPopup>();
    // Sits on the popup's own object and is assigned to no field here, so moving it to a child
    // would hide it from a lookup on the popup.
    rating.AddComponent<engine::RateAlertDisplay>();
    engine::Object& like = UiObject(rating, "Like");
    ratingPopup->m_likeLayout = &like;
    ratingPopup->m_yesLikeButton = &Button(like, "YesLike", {-300, -400});
    ratingPopup->m_noLikeButton = &Button(like, "NoLike", {300, -400});
    ratingPopup->m_likeParticles = &UiObject(like, "Particles").AddComponent<engine::ParticleSystem>();
    engine::Object& rate = UiObject(rating, "Rate");
    ratingPopup->m_rateLayout = &rate;
    engine::Object& top = UiObject(rate, "Stars");
    ratingPopup->m_topLayout = &top;
    // The stars are put under the top layout and not into a list; the popup collects them from
    // there, so any further image under it could count as a star.
    for (int i = 0; i < 5; ++i)
        UiObject(top, "Star" + std::to_string(i)).AddComponent<engine::Image>().raycastTarget = false;
    // These two lie exactly where the like buttons are. Only one layout may be active at a time,
    // or a tap at that place would have two buttons to choose from.
    ratingPopup->m_yesRateButton = &Button(rate, "YesRate", {-300, -400});
    ratingPopup->m_noRateButton = &Button(rate, "NoRate", {300, -400});
    ui->m_popups.emplace_back(ratingPopup);
}

// Goes through the pointer instead of calling the button's handler, so a button that is hidden,
// disabled or covered doesn't react, just as for a player.
void ScreensWorld::Click(const PushButton& button) {
    const auto* rect = button.GetObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    TapAt(rect->ScreenRect().Center());
}

// Takes the screen that was just left. Beyond the menu being visible, it asks that the menu is
// also the root and the history is empty, so the back key has no earlier panel to return to.
void ScreensWorld::ExpectMainMenuAsRoot(const engine::Component& left) const {
    EXPECT_FALSE(IsShown(left));
    EXPECT_EQ(ui->activePopup(), nullptr);
    EXPECT_EQ(ui->currentPanel(), mainPanel);
    EXPECT_EQ(ui->rootPanel(), mainPanel);
    EXPECT_EQ(ui->previousPanels().Count(), 0);
    EXPECT_TRUE(IsShown(*mainPanel));
    EXPECT_FALSE(IsShown(*gamePanel));
}

// Press and release fall in separate frames, so the UI sees the button held before it is let go.
// Each tap therefore moves the world on by two frames, which counts for tests that measure time.
void ScreensWorld::TapAt(glm::vec2 point) {
    engine::Input& input = engine::Input::Of(*world);
    input.PressPointer(0, point);
    Step();
    input.ReleasePointer(0);
    Step();
}

void ScreensWorld::StepSeconds(float seconds) {
    // Rounds to the nearest frame instead of cutting off: with frames of 0.02 s, half a second is
    // 25 steps even if the division yields 24.99. A time shorter than half a frame gives no step
    // at all.
    Step(static_cast<long long>(std::lround(seconds / backend->FrameTime())));
}

Tandor::SavedDatas ScreensWorld::SaveFile() const {
    // The record is written off the frame, so reading the file without the flush could return an
    // older state. Without an initialized application there are no live data to flush, and the
    // file is read as it is.
    if (Tandor::ApplicationManager::isInitialized()) Datas().Flush(); // the writes asked for are done
    return Tandor::SavedDatas::LoadDatas(platform->DataDirectory(), 0, 0, 0);
}

// Counts from the start of this world's platform, so a test that taps several times has to compare
// with an earlier count or expect the sum.
int ScreensWorld::MediumHaptics() const {
    return platform->GetHaptics().Count(engine::Haptics::Impact::Medium);
}

} // namespace screens_test
