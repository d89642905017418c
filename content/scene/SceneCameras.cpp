/*
 * Creates the objects the main scene is viewed through. Two of them carry a real camera with the
 * same lens and background; the close-up is only a pose, which the rig on the main camera receives
 * by pointer, so it has to exist before the rig is set up. The screenshot camera starts switched
 * off and draws into a texture.
 */
#include "content/scene/SceneCameras.h"

#include "content/scene/CameraRig.h"
#include "content/scene/SceneLayout.h"

namespace content {

namespace {

constexpr int kPictureSize = 320; // until the UI sizes the pictures for its cards on the screen
constexpr engine::Color kClearColour{0.93f, 0.96f, 1.f, 1.f}; // behind everything, where no background covers

engine::Camera& AddCamera(engine::Object& object, glm::vec3 position) {
    object.GetTransform().localPosition = position;
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = layout::kFieldOfView;
    camera.nearClipPlane = 0.1f;
    // The painting canvas at y = -500 lies far beyond this range from either camera's starting
    // position.
    camera.farClipPlane = 50.f;
    camera.backgroundColor = kClearColour;
    return camera;
}

} // namespace

SceneCameras BuildCameras(engine::Scene& scene) {
    SceneCameras cameras;
    engine::Object& main = scene.CreateObject("Main Camera");
    main.SetTag("MainCamera");
    cameras.main = &AddCamera(main, layout::kHomeCamera);

    engine::Object& closeUp = scene.CreateObject("GamePlayCamera");
    closeUp.GetTransform().localPosition = layout::kCloseUpCamera;
    closeUp.SetActive(false);
    cameras.closeUp = &closeUp;
    main.AddComponent<CameraRig>().m_closeUp = &closeUp;

    engine::Object& screenshot = scene.CreateObject("ScreenshotCamera");
    cameras.screenshot = &AddCamera(screenshot, layout::kScreenshotCamera);
    cameras.screenshot->SetEnabled(false);
    cameras.before = std::make_shared<engine::RenderTexture>(kPictureSize, kPictureSize);
    cameras.before->name = "BeforePicture";
    cameras.after = std::make_shared<engine::RenderTexture>(kPictureSize, kPictureSize);
    cameras.after->name = "AfterPicture";
    // A camera has one target at a time, so the second picture is only returned here.
    cameras.screenshot->targetTexture = cameras.before;
    return cameras;
}

} // namespace content
