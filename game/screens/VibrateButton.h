#pragma once
// A vibration on/off button: its image shows whether vibrations are on, and a press flips the
// setting (a medium haptic impact confirms switching them on).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/PushButton.h"

namespace Tandor::Scene::MainScene::UI {

class VibrateButton : public engine::Component {
public:
    // Scene references, set by the content.
    engine::Sprite m_vibration;   // the picture while vibrations are on
    engine::Sprite m_noVibration; // the picture while they are off
    engine::Ref<engine::Image> m_image;
    engine::Ref<::Tandor::UI::PushButton> m_pushButton;

    void ShowState();            // the picture of the player's setting
    void OnVibrateButtonClick(); // flips the setting, then shows it

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Tandor::Scene::MainScene::UI
