#pragma once
// Paints brush marks into the one tooth texture that is open. The open texture is the canvas
// background (baseMaterial's main texture); each mark is a sprite under brushContainer that the
// canvas camera sees, and every mark is committed at once: composited into the canvas and read back
// into the open texture, so the CPU pixels are always current for the completion counts.
// The compositing is done on the CPU over the marks' rectangles: the same pixels a render of the
// canvas and a full read-back would give, at a fraction of the cost.

#include "engine/core/Component.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SpriteRenderer.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class TexturePainter : public engine::Component {
public:
    // Scene settings.
    engine::Ref<engine::Object> brushContainer;      // parent of the brush marks
    engine::Ref<engine::SpriteRenderer> brushObject; // template of one mark (a prefab)
    engine::Ref<engine::Camera> canvasCam;           // orthographic, centred on brushContainer
    std::shared_ptr<engine::RenderTexture> canvasTexture;
    std::shared_ptr<engine::Material> baseMaterial; // its main texture is the open texture
    engine::Color brushColor{1, 1, 1, 1};
    float brushSize = 1;

    // One mark at the paint position (canvas units: the unit texture square), committed at once.
    void DoAction(const glm::vec3& uvWorldPosition);
    // Composites the marks under brushContainer into the canvas, reads it back into the open
    // texture, removes the marks.
    void SaveTexture();

private:
    struct PixelRect {
        int x0, y0, x1, y1; // inclusive; empty when x1 < x0
    };
    // A mark as drawn: a sprite at a place of the canvas, scaled and tinted.
    struct Mark {
        const engine::Texture2D* sprite = nullptr;
        glm::vec2 size{0.f};     // the sprite's size before scaling, canvas units
        glm::vec2 position{0.f}; // its centre, relative to brushContainer
        glm::vec2 scale{1.f};
        engine::Color color{1, 1, 1, 1};
    };
    static Mark MarkOf(const engine::SpriteRenderer& sprite);
    void Commit(const Mark* painted); // SaveTexture, with `painted` drawn after the marks (none: none)
    PixelRect Composite(const Mark& mark, engine::Texture2D& target);
    static void CopyRect(const engine::Texture2D& from, engine::Texture2D& to, const PixelRect& rect);

    std::vector<int> m_columns; // Composite's sprite column per pixel column, kept between marks
    std::weak_ptr<engine::Texture2D> m_syncedTexture; // the open texture the canvas last matched
    unsigned m_syncedVersion = 0;
    unsigned m_canvasVersion = 0; // the canvas as this painter left it (a renderer may fill it too)
};
