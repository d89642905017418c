/*
 * Starts the main scene and forwards the screens' requests to the platform's ads, the UI manager
 * and the application root. OnStart() opens the first panel, offers a popup to the shared rate
 * prompt and raises onSceneReady last, even without a UI manager. UI() narrows the base's manager
 * by dynamic_cast, so callers here must handle none.
 */
#include "game/ui/MainSceneManager.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/RateAlertDisplay.h"
#include "engine/services/RatePrompt.h"
#include "game/app/ApplicationManager.h"

namespace Tandor::Scene::MainScene {

UI::MainSceneUIManager* MainSceneManager::UI() const {
    return dynamic_cast<UI::MainSceneUIManager*>(ASceneManager::UI());
}

bool MainSceneManager::ShowRewardedVideo(std::function<void(AdsManagement::RewardedVideoEvent)> callback,
                                         const std::string& location) {
    // Every caller is a screen of this scene: an outcome that arrives after the scene is gone
    // has no one left to hear it.
    const engine::Ref<MainSceneManager> scene(this);
    return GetWorld().GetPlatform().GetAds().ShowRewardedVideo(
        [scene, callback = std::move(callback)](engine::AdEvent event) {
            if (scene && callback) callback(AdsManagement::ToRewardedVideoEvent(event));
        },
        location);
}

void MainSceneManager::ShowInterstitial() {
    GetWorld().GetPlatform().GetAds().ShowInterstitial();
}

void MainSceneManager::CloseActivePopup(bool force) {
    if (UI::MainSceneUIManager* manager = UI()) manager->CloseActivePopup(force);
}

float MainSceneManager::GetCanvasScale() const {
    const UI::MainSceneUIManager* manager = UI();
    const engine::Canvas* canvas = manager ? manager->canvas() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.f;
}

void MainSceneManager::OnQuit() {
    ApplicationManager::Quit();
}

void MainSceneManager::OnStart() {
    if (UI::MainSceneUIManager* manager = UI()) {
        // When no panel is current yet, OpenPanel() makes this one the root and the true flag
        // records nothing.
        if (Tandor::UI::AUIPanel* opening = m_openingPanel.Get()) manager->OpenPanel(*opening, true, false);
        HandRatingPopupToPrompt(*manager);
    }
    onSceneReady();
}

void MainSceneManager::HandRatingPopupToPrompt(const UI::MainSceneUIManager& manager) {
    engine::RatePrompt* prompt = engine::RatePrompt::Shared();
    if (!prompt) return;
    // The first popup in list order that carries a RateAlertDisplay is used. Empty entries are
    // skipped, and without a match the prompt is left untouched.
    for (const auto& popup : manager.m_popups) {
        engine::RateAlertDisplay* alert =
            popup ? popup->GetObject().GetComponent<engine::RateAlertDisplay>() : nullptr;
        if (!alert) continue;
        prompt->SetAlertDisplay(alert);
        return;
    }
}

} // namespace Tandor::Scene::MainScene
