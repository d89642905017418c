/*
 * Works out the flight target of the mood pictures and keeps a list of reusable ones. OnEnable
 * sets the shared target through Init before OnStart fills the list. The static helpers go through
 * Instance() and yield nothing without it, so a picture needs no pointer to its pool.
 */
#include "game/screens/MoodImageMovementPool.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Tandor::Scene::MainScene::UI {

engine::RectTransform* MoodImageMovementPool::mainCanvas() {
    const MoodImageMovementPool* pool = Instance();
    return pool ? pool->m_mainCanvas.Get() : nullptr;
}

engine::Camera* MoodImageMovementPool::mainCamera() {
    const MoodImageMovementPool* pool = Instance();
    return pool ? pool->m_mainCamera.Get() : nullptr;
}

std::optional<glm::vec2> MoodImageMovementPool::CanvasPoint(glm::vec2 pixel) {
    const engine::RectTransform* canvas = mainCanvas();
    const engine::Camera* camera = mainCamera();
    if (!canvas || !camera) return std::nullopt;
    // A root canvas's rectangle is the whole screen whatever its sizeDelta says, so its size
    // stands for both the canvas's width and height and its size.
    const glm::vec2 size = canvas->Rect().size;
    // Scales pixels to canvas units, then moves the origin from the corner to the centre. With a
    // 1080 x 1920 view and a 540 x 960 canvas, pixel (1080, 1920) gives (540, 960) - (270, 480) =
    // (270, 480).
    return pixel * size / camera->PixelSize() - size / 2.f;
}

void MoodImageMovementPool::OnEnable() {
    Init();
}

void MoodImageMovementPool::Init() {
    if (!m_progressBarTransform) return;
    // A snapshot: a bar that moves later needs Init again. Without a point the old target stays.
    if (const auto bar = CanvasPoint(m_progressBarTransform->ScreenPosition()))
        MoodImageMovement::barTextPosition = *bar;
}

void MoodImageMovementPool::OnStart() {
    for (std::int32_t i = 0; i < m_poolSize; ++i)
        AddImage();
}

MoodImageMovement* MoodImageMovementPool::GetMoodImage() {
    // A free picture is not reserved here: until SetImage activates it, a second call returns the
    // same one.
    for (const engine::Ref<MoodImageMovement>& image : m_moodImageMovements)
        if (image && !image->IsActiveAndEnabled()) return image.Get();
    return AddImage();
}

MoodImageMovement* MoodImageMovementPool::AddImage() {
    const MoodImageMovement* original = m_moodImageMovementPrefab.Get();
    if (!original) return nullptr;
    engine::Object& copy = GetWorld().Instantiate(original->GetObject(), &GetObject());
    MoodImageMovement* image = copy.GetComponent<MoodImageMovement>();
    m_moodImageMovements.emplace_back(image);
    return image;
}

} // namespace Tandor::Scene::MainScene::UI
