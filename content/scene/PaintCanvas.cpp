#include "content/scene/PaintCanvas.h"

#include "content/meshes/Quad.h"
#include "content/paint/Canvas.h"
#include "content/scene/SceneLayout.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"

#include <glm/glm.hpp>

namespace content {

namespace {

constexpr int kBrushTextureSize = 64;
// The opaque core's share of the mark's width: at brush size 1.5 the core paints some 20 pixels of
// pure white on the 256 canvas, the count the cleaning completion looks for; the rim only softens.
constexpr float kBrushCore = 0.66f;

std::shared_ptr<engine::Texture2D> MakeBrushTexture() {
    paint::Canvas canvas(kBrushTextureSize, kBrushTextureSize, kBrushTextureSize); // texture coordinates
    canvas.Fill([](glm::vec2 uv) {
        const float r = 2.f * glm::distance(uv, glm::vec2(0.5f));
        const float alpha = r <= kBrushCore ? 1.f : 1.f - glm::smoothstep(kBrushCore, 1.f, r);
        return engine::Color(1.f, 1.f, 1.f, alpha);
    });
    return canvas.Texture("SoftRoundBrush");
}

} // namespace

TexturePainter& BuildPaintCanvas(engine::Scene& scene) {
    engine::Object& root = scene.CreateObject("TexturePainter");
    root.GetTransform().localPosition = layout::kPainterOrigin;
    auto& painter = root.AddComponent<TexturePainter>();

    engine::Object& container = root.CreateChild("BrushContainer");
    painter.brushContainer = &container;

    engine::Object& brush = root.CreateChild("Brush"); // outside the container: the painter clears that
    auto& sprite = brush.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = MakeBrushTexture();
    sprite.size = {kBrushSpan, kBrushSpan};
    brush.SetActive(false);
    painter.brushObject = &sprite;

    painter.canvasTexture = std::make_shared<engine::RenderTexture>(kCanvasSize, kCanvasSize);
    painter.canvasTexture->name = "PaintCanvas";
    painter.baseMaterial = std::make_shared<engine::Material>("Unlit");
    painter.baseMaterial->name = "PaintCanvasBase";

    engine::Object& background = root.CreateChild("CanvasBackground");
    background.GetTransform().localPosition = {0.f, 0.f, 0.5f}; // behind the marks, seen from the camera
    background.AddComponent<engine::MeshFilter>().sharedMesh = BuildQuad({1.f, 1.f});
    background.AddComponent<engine::MeshRenderer>().sharedMaterials = {painter.baseMaterial};

    engine::Object& eye = root.CreateChild("CanvasCamera");
    eye.GetTransform().localPosition = {0.f, 0.f, -1.f};
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 0.5f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 2.f;
    camera.backgroundColor = {0.f, 0.f, 0.f, 0.f};
    camera.targetTexture = painter.canvasTexture;
    camera.SetEnabled(false); // the painter renders it when it commits marks
    painter.canvasCam = &camera;
    return painter;
}

} // namespace content
