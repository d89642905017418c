#pragma once
// A row of keys, one lit per saved chest-room step, drawn at the first frame and again each time
// it is enabled after that.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Tandor::Scene::MainScene::UI {

class StandaloneKeysDisplay : public engine::Component {
public:
    // Scene references, set by the content; a missing one is skipped.
    std::vector<engine::Ref<engine::Image>> m_activeKeys;

    void UpdateDisplay(); // key i is enabled exactly when i < the saved step

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    bool m_isInitialized = false; // the first enabling comes before the first frame's drawing
};

} // namespace Tandor::Scene::MainScene::UI
