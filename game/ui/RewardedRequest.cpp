/*
 * Requests a rewarded video through the current main scene and keeps a pending flag that lets one
 * reward event through per request.
 */
#include "game/ui/RewardedRequest.h"

#include "game/app/ApplicationManager.h"
#include "game/app/ads/AdsManagement.h"
#include "game/ui/MainSceneManager.h"

namespace Tandor::UI {

bool RewardedRequest::Show(std::function<void(AdsManagement::RewardedVideoEvent)> callback,
                           const std::string& location) {
    using Scene::MainScene::MainSceneManager;
    auto* scene = dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
    if (!scene) return false;
    // Set before the scene is asked, so that a reward reported during the call itself is accepted.
    m_pending = true;
    return scene->ShowRewardedVideo(std::move(callback), location);
}

bool RewardedRequest::Granted(AdsManagement::RewardedVideoEvent event) {
    // Other events leave the flag alone, so a reward that follows them still counts.
    if (event != AdsManagement::RewardedVideoEvent::Rewarded || !m_pending) return false;
    m_pending = false;
    return true;
}

} // namespace Tandor::UI
