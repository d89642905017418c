#include "game/gameplay/TexturePainter.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "game/app/ApplicationManager.h"

#include <algorithm>
#include <cmath>

void TexturePainter::DoAction(const glm::vec3& uvWorldPosition) {
    if (!brushContainer || !brushObject || !canvasCam) return;
    // Committed at once, the mark needs no object of its own: it is the template's sprite where the
    // brush is, as a copy of the template would be.
    const float s = canvasCam->orthographicSize;
    const Mark mark{brushObject->sprite.get(), brushObject->size,
                    glm::vec2(uvWorldPosition.x - s, uvWorldPosition.y - s), glm::vec2(brushSize), brushColor};
    brushColor.a = 1;
    if (Tandor::ApplicationManager::isInitialized() &&
        Tandor::ApplicationManager::datas().isVibrationActive())
        GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Light);
    Commit(&mark);
}

void TexturePainter::SaveTexture() {
    Commit(nullptr);
}

TexturePainter::Mark TexturePainter::MarkOf(const engine::SpriteRenderer& sprite) {
    const engine::Transform& t = sprite.GetObject().GetTransform();
    return {sprite.sprite.get(), sprite.size, glm::vec2(t.localPosition), glm::vec2(t.localScale), sprite.color};
}

void TexturePainter::Commit(const Mark* painted) {
    // No render of the canvas camera is needed: the compositing below gives the canvas its pixels.
    const std::shared_ptr<engine::Texture2D> open = baseMaterial ? baseMaterial->mainTexture() : nullptr;
    if (!brushContainer) return;
    engine::Object& container = *brushContainer;
    if (open && canvasTexture) {
        // The canvas takes the size of the texture painted: the stain textures and the engraving
        // masks need not have the same.
        if (open->Width() != canvasTexture->Width() || open->Height() != canvasTexture->Height())
            canvasTexture->Resize(open->Width(), open->Height());
        // The canvas shows the open texture with the marks on top: marks land in both at once. Only
        // the marks' rectangles change, unless the open texture is new or was changed by someone else.
        const bool inStep = open == m_syncedTexture.lock() && open->Version() == m_syncedVersion &&
                            canvasTexture->Version() == m_canvasVersion;
        engine::TexelRect changed; // the renderer uploads just this
        const auto composite = [&](const Mark& mark) {
            const PixelRect rect = Composite(mark, *open);
            if (inStep) CopyRect(*open, *canvasTexture, rect);
            changed = changed.Union({rect.x0, rect.y0, rect.x1 - rect.x0 + 1, rect.y1 - rect.y0 + 1});
        };
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (auto* sprite = container.Child(i).GetComponent<engine::SpriteRenderer>())
                composite(MarkOf(*sprite));
        if (painted) composite(*painted);
        open->Apply(changed);
        if (inStep) {
            canvasTexture->Apply(changed);
        } else {
            canvasTexture->CopyPixelsFrom(*open);
            canvasTexture->Apply();
        }
        m_syncedTexture = open;
        m_syncedVersion = open->Version();
        m_canvasVersion = canvasTexture->Version();
    }
    while (container.ChildCount() > 0)
        GetWorld().DestroyImmediate(container.Child(container.ChildCount() - 1));
}

void TexturePainter::CopyRect(const engine::Texture2D& from, engine::Texture2D& to, const PixelRect& rect) {
    if (rect.x1 < rect.x0) return;
    const auto width = static_cast<std::size_t>(from.Width());
    const auto count = static_cast<std::size_t>(rect.x1 - rect.x0 + 1);
    for (int y = rect.y0; y <= rect.y1; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(rect.x0);
        std::copy_n(from.Pixels().begin() + static_cast<std::ptrdiff_t>(start), count,
                    to.Pixels().begin() + static_cast<std::ptrdiff_t>(start));
    }
}

// Draws one mark over `target`: the sprite's pixels tinted by the mark's colour, alpha-blended.
// Canvas space spans -s..s around the container; texture pixel (x, y) covers uv ((x + .5) / w, ...).
// Returns the pixels it may have changed.
TexturePainter::PixelRect TexturePainter::Composite(const Mark& mark, engine::Texture2D& target) {
    PixelRect none{0, 0, -1, -1};
    if (!mark.sprite || mark.sprite->Width() == 0 || mark.sprite->Height() == 0) return none;
    const float s = canvasCam->orthographicSize;
    const float span = 2 * s;
    const glm::vec2 centre((mark.position.x + s) / span, (mark.position.y + s) / span);
    const glm::vec2 half(mark.size.x * mark.scale.x / span * 0.5f, mark.size.y * mark.scale.y / span * 0.5f);
    if (!(half.x > 0) || !(half.y > 0)) return none;
    const int w = target.Width();
    const int h = target.Height();
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const PixelRect rect{std::max(0, static_cast<int>(std::floor((centre.x - half.x) * fw))),
                         std::max(0, static_cast<int>(std::floor((centre.y - half.y) * fh))),
                         std::min(w - 1, static_cast<int>(std::ceil((centre.x + half.x) * fw))),
                         std::min(h - 1, static_cast<int>(std::ceil((centre.y + half.y) * fh)))};
    if (rect.x1 < rect.x0 || rect.y1 < rect.y0) return none;

    const engine::Texture2D& sprite = *mark.sprite;
    const int sw = sprite.Width();
    const int sh = sprite.Height();
    // The sprite texel under each column and row (-1 outside the sprite), worked out once.
    std::vector<int>& columns = m_columns;
    columns.resize(static_cast<std::size_t>(rect.x1 - rect.x0 + 1));
    for (int x = rect.x0; x <= rect.x1; ++x) {
        const float u = ((static_cast<float>(x) + 0.5f) / fw - (centre.x - half.x)) / (2 * half.x);
        columns[static_cast<std::size_t>(x - rect.x0)] =
            (u < 0 || u >= 1) ? -1 : std::min(sw - 1, static_cast<int>(u * static_cast<float>(sw)));
    }
    const engine::Color tint = mark.color;
    const bool plainWhite = tint == engine::Color(1, 1, 1, 1);
    auto& pixels = target.Pixels();
    const auto& texels = sprite.Pixels();
    for (int y = rect.y0; y <= rect.y1; ++y) {
        const float v = ((static_cast<float>(y) + 0.5f) / fh - (centre.y - half.y)) / (2 * half.y);
        if (v < 0 || v >= 1) continue;
        const int row = std::min(sh - 1, static_cast<int>(v * static_cast<float>(sh)));
        for (int x = rect.x0; x <= rect.x1; ++x) {
            const int column = columns[static_cast<std::size_t>(x - rect.x0)];
            if (column < 0) continue;
            const engine::Color32 texel = texels[static_cast<std::size_t>(row * sw + column)];
            if (texel.a == 0) continue;
            engine::Color32& out = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                          static_cast<std::size_t>(x)];
            if (plainWhite && texel.a == 255) { // the opaque core of a white mark: exactly the texel
                out = texel;
                continue;
            }
            const engine::Color source(texel);
            const float a = source.a * tint.a;
            if (a <= 0) continue;
            const engine::Color dst(out);
            out = engine::Color32(engine::Color(
                source.r * tint.r * a + dst.r * (1 - a), source.g * tint.g * a + dst.g * (1 - a),
                source.b * tint.b * a + dst.b * (1 - a), a + dst.a * (1 - a)));
        }
    }
    return rect;
}
