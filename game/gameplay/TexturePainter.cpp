#include "game/gameplay/TexturePainter.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/app/ApplicationManager.h"

#include <algorithm>
#include <cmath>

void TexturePainter::DoAction(const glm::vec3& uvWorldPosition) {
    if (!brushContainer || !brushObject || !canvasCam) return;
    engine::Object& mark = GetWorld().Instantiate(brushObject->GetObject(), brushContainer.Get());
    mark.SetActive(true);
    if (auto* sprite = mark.GetComponent<engine::SpriteRenderer>()) sprite->color = brushColor;
    brushColor.a = 1;
    const float s = canvasCam->orthographicSize;
    mark.GetTransform().localPosition = {uvWorldPosition.x - s, uvWorldPosition.y - s, uvWorldPosition.z};
    mark.GetTransform().localScale = glm::vec3(brushSize);
    if (Tandor::ApplicationManager::isInitialized() && Tandor::ApplicationManager::datas().isVibrationActive())
        GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Light);
    if (++brushCounter >= MAX_BRUSH_COUNT) SaveTexture();
}

void TexturePainter::SaveTexture() {
    brushCounter = 0;
    if (canvasCam) canvasCam->Render(); // a window backend draws the canvas for display
    const std::shared_ptr<engine::Texture2D> open = baseMaterial ? baseMaterial->mainTexture() : nullptr;
    if (brushContainer) {
        engine::Object& container = *brushContainer;
        if (open && canvasTexture && open->Width() == canvasTexture->Width() && open->Height() == canvasTexture->Height()) {
            // The canvas shows the open texture with the marks on top; marks land in both at once.
            for (std::size_t i = 0; i < container.ChildCount(); ++i)
                if (auto* sprite = container.Child(i).GetComponent<engine::SpriteRenderer>()) Composite(*sprite, *open);
            canvasTexture->CopyPixelsFrom(*open);
            canvasTexture->Apply();
            open->Apply();
        }
        while (container.ChildCount() > 0) GetWorld().DestroyImmediate(container.Child(container.ChildCount() - 1));
    }
}

// Draws one mark over `target`: the sprite's pixels tinted by the mark's colour, alpha-blended.
// Canvas space spans -s..s around the container; texture pixel (x, y) covers uv ((x + .5) / w, ...).
void TexturePainter::Composite(const engine::SpriteRenderer& mark, engine::Texture2D& target) const {
    if (!mark.sprite || mark.sprite->Width() == 0 || mark.sprite->Height() == 0) return;
    const engine::Transform& t = mark.GetObject().GetTransform();
    const float s = canvasCam->orthographicSize;
    const float span = 2 * s;
    const glm::vec2 centre((t.localPosition.x + s) / span, (t.localPosition.y + s) / span);
    const glm::vec2 half(mark.size.x * t.localScale.x / span * 0.5f, mark.size.y * t.localScale.y / span * 0.5f);
    const int w = target.Width();
    const int h = target.Height();
    const int x0 = std::max(0, static_cast<int>(std::floor((centre.x - half.x) * static_cast<float>(w))));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil((centre.x + half.x) * static_cast<float>(w))));
    const int y0 = std::max(0, static_cast<int>(std::floor((centre.y - half.y) * static_cast<float>(h))));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil((centre.y + half.y) * static_cast<float>(h))));
    const engine::Texture2D& sprite = *mark.sprite;
    auto& pixels = target.Pixels();
    for (int y = y0; y <= y1; ++y) {
        const float v = ((static_cast<float>(y) + 0.5f) / static_cast<float>(h) - (centre.y - half.y)) / (2 * half.y);
        if (v < 0 || v >= 1) continue;
        for (int x = x0; x <= x1; ++x) {
            const float u = ((static_cast<float>(x) + 0.5f) / static_cast<float>(w) - (centre.x - half.x)) / (2 * half.x);
            if (u < 0 || u >= 1) continue;
            const engine::Color source(sprite.GetPixel(static_cast<int>(u * static_cast<float>(sprite.Width())),
                                                       static_cast<int>(v * static_cast<float>(sprite.Height()))));
            const float a = source.a * mark.color.a;
            if (a <= 0) continue;
            engine::Color32& out = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            const engine::Color dst(out);
            const engine::Color painted(source.r * mark.color.r * a + dst.r * (1 - a),
                                        source.g * mark.color.g * a + dst.g * (1 - a),
                                        source.b * mark.color.b * a + dst.b * (1 - a), a + dst.a * (1 - a));
            out = engine::Color32(painted);
        }
    }
}
