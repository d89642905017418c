// The main scene's controller: its first frame, the quit path, the canvas scale and the rewarded
// video entry point; and the click-sound singleton.
#include "game/ui/MainSceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/services/RateAlertDisplay.h"
#include "engine/services/RatePrompt.h"
#include "engine/ui/Canvas.h"
#include "game/app/ApplicationManager.h"
#include "game/screens/MainPanel.h"
#include "game/ui/UISounds.h"
#include "support/engine/ScriptedAds.h"
#include "support/game/GameWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using AdsManagement::RewardedVideoEvent;
using Tandor::Scene::MainScene::MainSceneManager;
using Tandor::Scene::MainScene::UI::MainPanel;
using Tandor::Scene::MainScene::UI::MainSceneUIManager;

using testing_support::ScriptedAds;

// Builds a small main scene by hand and checks what its controller does on creation, on the first
// frame and on requests from the screens. The fixture wires panels, popups, rating prompt and
// controller while the scene object is inactive, then activates it, so registration happens in the
// constructor and the opening panel appears with the first step. Rewarded video events travel from
// a scripted provider through the controller to the caller. A separate test checks that the first
// of two click-sound components stays the singleton.
struct OtherPanel : Tandor::UI::AUIPanel {}; // registered first, opened by no one
struct OtherPopup : Tandor::UI::AUIPopup {};
struct RatingLike : Tandor::UI::AUIPopup {}; // carries the prompt's alert display

// Holds a scene that is activated but not yet stepped, so a test can look at the state before and
// after the first frame.
class MainSceneManagerTest : public testing::Test {
protected:
    MainSceneManagerTest() {
        engine::Input::Of(*game.world).SetScreen(540, 960, 0);
        auto& scene = game.Create("scene");
        // Activation is held back until the references below are set, because the controller
        // registers itself with its UI manager as soon as it is activated.
        scene.SetActive(false);
        auto& canvas = scene.CreateChild("canvas");
        canvas.AddComponent<engine::Canvas>();
        ui = &canvas.AddComponent<MainSceneUIManager>();
        other = &canvas.CreateChild("other panel").AddComponent<OtherPanel>();
        menu = &canvas.CreateChild("main menu").AddComponent<MainPanel>();
        // The menu is placed second so that opening whichever panel comes first in the list would
        // show the wrong one and fail the test.
        ui->m_panels = {other, menu};
        auto& rating = canvas.CreateChild("rating");
        alert = &rating.AddComponent<engine::RateAlertDisplay>();
        // The popup with the alert display is second as well, so it has to be found by what its
        // object carries and not by its position.
        ui->m_popups = {&canvas.CreateChild("other").AddComponent<OtherPopup>(),
                        &rating.AddComponent<RatingLike>()};
        prompt = &scene.AddComponent<engine::RatePrompt>();
        manager = &scene.AddComponent<MainSceneManager>();
        manager->m_UIManager = ui;
        manager->m_openingPanel = menu; // as the content sets it
        // The handler records whether the menu was already active at the moment of the event,
        // which a check made after the step could not tell.
        readyId = Tandor::Scene::ASceneManager::onSceneReady.Add([this] {
            ++ready;
            menuShownWhenReady = menu->GetObject().ActiveSelf();
        });
        scene.SetActive(true);
    }
    // The event is static and outlives the fixture, while its handler captures this; left in
    // place, it would write to a destroyed fixture in the next test.
    ~MainSceneManagerTest() override { Tandor::Scene::ASceneManager::onSceneReady.Remove(readyId); }

    testing_support::GameWorld game;
    MainSceneUIManager* ui = nullptr;
    OtherPanel* other = nullptr;
    MainPanel* menu = nullptr;
    MainSceneManager* manager = nullptr;
    engine::RateAlertDisplay* alert = nullptr;
    engine::RatePrompt* prompt = nullptr;
    engine::Event<>::Id readyId = 0;
    int ready = 0;
    bool menuShownWhenReady = false;
};

TEST_F(MainSceneManagerTest, CreationRegistersTheControllerWithTheRootAndItsUiManager) {
    // No step has run yet, so these links come from the activation in the fixture's constructor.
    EXPECT_EQ(Tandor::ApplicationManager::currentSceneManager(), manager);
    EXPECT_EQ(ui->sceneManager(), manager);
    EXPECT_EQ(manager->UI(), ui);
}

TEST_F(MainSceneManagerTest, TheFirstFrameOpensTheMainMenuAsRootThenTheSceneIsReady) {
    EXPECT_EQ(ready, 0);
    game.Step();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(menuShownWhenReady);
    EXPECT_EQ(ui->currentPanel(), menu);
    EXPECT_EQ(ui->rootPanel(), menu);
    EXPECT_FALSE(other->GetObject().ActiveSelf());
    // Ten further frames show that readiness is announced once and not on every update.
    game.Step(10);
    EXPECT_EQ(ready, 1);
}

TEST_F(MainSceneManagerTest, TheFirstFrameLetsThePromptAskThroughTheRatingPopup) {
    // The prompt has no display until the first frame connects it to the one on the rating popup's
    // object.
    EXPECT_EQ(prompt->AlertDisplay(), nullptr);
    game.Step();
    EXPECT_EQ(prompt->AlertDisplay(), alert);
}

TEST_F(MainSceneManagerTest, QuittingAndTheCanvasScale) {
    game.Step();
    EXPECT_FLOAT_EQ(manager->GetCanvasScale(), 0.5f); // 540 pixels for 1080 canvas units
    EXPECT_FALSE(game.platform->QuitRequested());
    manager->OnQuit();
    EXPECT_TRUE(game.platform->QuitRequested());
}

TEST_F(MainSceneManagerTest, WithoutAProviderNoVideoShowsAndNothingCallsBack) {
    game.Step();
    int calls = 0;
    // The return value is how a caller learns that no video will come, since its handler is not
    // called in that case.
    EXPECT_FALSE(manager->ShowRewardedVideo([&](RewardedVideoEvent) { ++calls; }, "revive"));
    manager->ShowInterstitial();
    // Ten seconds of frames leave room for a delayed callback to show up.
    game.Step(600);
    EXPECT_EQ(calls, 0);
}

TEST_F(MainSceneManagerTest, TheProvidersEventsReachTheCallerWhileTheSceneLives) {
    auto ads = std::make_unique<ScriptedAds>();
    // The reference is taken before ownership moves to the platform, and is good for as long as
    // the platform keeps this provider.
    ScriptedAds& provider = *ads;
    game.platform->SetAds(std::move(ads));
    game.Step();
    std::vector<RewardedVideoEvent> heard;
    EXPECT_TRUE(manager->ShowRewardedVideo([&](RewardedVideoEvent e) { heard.push_back(e); }, "collect_X5"));
    EXPECT_EQ(provider.location, "collect_X5");
    // The events are sent straight through the stored callback, and each engine event must arrive
    // as its counterpart in the game's own type, in the same order.
    for (const auto event : {engine::AdEvent::Opened, engine::AdEvent::Rewarded, engine::AdEvent::Closed,
                             engine::AdEvent::Failed})
        provider.callback(event);
    EXPECT_EQ(heard,
              (std::vector<RewardedVideoEvent>{RewardedVideoEvent::Opened, RewardedVideoEvent::Rewarded,
                                               RewardedVideoEvent::Closed, RewardedVideoEvent::Failed}));

    heard.clear();
    // Destruction takes effect during the step, after which the provider still holds its callback
    // but the handler must no longer be reached.
    manager->GetObject().Destroy();
    game.Step();
    provider.callback(engine::AdEvent::Rewarded); // the screens that asked are gone
    EXPECT_TRUE(heard.empty());
    // The provider is dropped while heard, which the handler captured by reference, is still in
    // scope.
    game.platform->SetAds(nullptr);
}

TEST(UISoundsTest, TheFirstOnePlaysTheClickAndALaterOneLeaves) {
    testing_support::GameWorld game;
    Tandor::UI::UISounds::PlayClickSound(); // none yet: nothing to play, nothing to crash
    auto clip = std::make_shared<const engine::AudioClip>(std::vector<float>(480, 0.5f), 1, 48000);
    std::vector<engine::AudioSource*> sources;
    std::vector<engine::Object*> objects;
    for (const char* name : {"first", "second"}) {
        auto& object = game.Create(name);
        auto& source =
            object.AddComponent<engine::AudioSource>(engine::AudioSource::Definition{.clip = clip});
        object.AddComponent<Tandor::UI::UISounds>().m_clicSound = &source;
        sources.push_back(&source);
        objects.push_back(&object);
    }
    // Two frames give the later component time to remove itself together with its object. From
    // here on the second entries of both vectors point to destroyed objects and must not be used.
    game.Step(2);
    EXPECT_EQ(Tandor::UI::UISounds::singleton(), objects[0]->GetComponent<Tandor::UI::UISounds>());
    EXPECT_EQ(game.world->ActiveScene().Find("second"), nullptr);
    Tandor::UI::UISounds::PlayClickSound();
    // The click is played through the source of the surviving component, once for the one call.
    EXPECT_EQ(sources[0]->PlayCount(), 1);
}

} // namespace
