#pragma once
// A bare main-menu page with no behaviour of its own, for screens laid out like the main menu.

#include "game/ui/AUIPanel.h"

namespace Tandor::Scene::MainScene::UI {

class MainPanelTemplate : public ::Tandor::UI::AUIPanel {
public:
    void OnRewardedVideoAvailabilityChange(bool /*available*/) {} // availability changes nothing here
};

} // namespace Tandor::Scene::MainScene::UI
