#pragma once
// The key steps toward the chest room: one pattern and one key per step reached, the chest once the
// room is due, and a lost variant that draws the lost patterns and the lost chest over them.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Tandor::Scene::MainScene::UI {

class ChestRoomProgressBar : public engine::Component {
public:
    // Scene references, set by the content; a missing one is skipped.
    std::vector<engine::Ref<engine::Image>> m_activePatterns; // one per step; sets the step count
    std::vector<engine::Ref<engine::Image>> m_loosePatterns;  // same indices
    std::vector<engine::Ref<engine::Image>> m_activeKeys;     // same indices
    engine::Ref<engine::Object> m_activeChest;
    engine::Ref<engine::Object> m_looseChest;
    // Scene settings.
    bool m_loosePopUp = false;         // draw the lost variant
    bool m_isAutonomousOnStart = true; // when enabled: the saved step, or the one before it if false

    // Lights the first s patterns and keys, s the saved step (one less, not below 0, if before);
    // the chest shows once the saved step itself reaches the configured maximum.
    void UpdateDisplay(bool before);

protected:
    void OnEnable() override;
};

} // namespace Tandor::Scene::MainScene::UI
