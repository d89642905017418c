#pragma once
// The scene's pool of mood pictures that fly from a point of the 3D scene to the mood bar. When
// enabled it works out where the bar lies on the main canvas; at its first frame it makes
// m_poolSize pictures from the template; GetMoodImage hands out a free one, growing the pool when
// every picture is in flight.

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/MoodImageMovement.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Tandor::Scene::MainScene::UI {

class MoodImageMovementPool : public Singleton<MoodImageMovementPool> {
public:
    // Scene references and settings, set by the content.
    engine::Ref<engine::RectTransform> m_progressBarTransform; // the mood bar, where the pictures go
    engine::Ref<engine::RectTransform> m_mainCanvas;           // on the root canvas's object
    engine::Ref<engine::Camera> m_mainCamera;                  // shows the 3D scene
    engine::Ref<MoodImageMovement> m_moodImageMovementPrefab;  // the template of a pooled picture
    std::int32_t m_poolSize = 20;                              // pictures made at the first frame

    static engine::RectTransform* mainCanvas(); // the instance's, none without one
    static engine::Camera* mainCamera();

    // Sets MoodImageMovement::barTextPosition from the bar's place on the screen.
    void Init();
    // The first picture not active and enabled, else a new one added to the pool; none when every
    // picture is taken and there is no template.
    MoodImageMovement* GetMoodImage();

    // A pixel of the main camera's view as a point of the main canvas from its centre, canvas
    // units; none without the instance, its canvas or its camera.
    static std::optional<glm::vec2> CanvasPoint(glm::vec2 pixel);

protected:
    void OnEnable() override; // Init
    void OnStart() override;  // fills the pool

private:
    MoodImageMovement* AddImage(); // none without a template

    std::vector<engine::Ref<MoodImageMovement>> m_moodImageMovements;
};

} // namespace Tandor::Scene::MainScene::UI
