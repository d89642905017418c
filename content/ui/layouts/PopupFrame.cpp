/*
 * Builds the shared shell of a dialog and hands back its root, its window and its opening
 * animation, all owned by the scene and not by the returned struct. Layers are made from back to
 * front: the dim, the optional rays, the window, then the ribbon. Callers put their component on
 * the root and their content in the window.
 */
#include "content/ui/layouts/PopupFrame.h"

#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/UiWidgets.h"
#include "content/ui/motion/UiMotion.h"

#include <algorithm>

namespace content {

PopupFrame MakePopupFrame(engine::Object& canvas, std::string name, const UiSprites& sprites,
                          const PopupFrameDef& def) {
    engine::Object& root = MakeRect(canvas, std::move(name), Stretch());
    engine::Image& dim = MakeImage(root, "Dim", Stretch(), {.color = palette::kDim, .raycastTarget = true});
    if (def.rays) {
        // The rays centre 30 units below the window's top edge: a window 960 high at the origin
        // gives y = 480 - 30 = 450.
        const glm::vec2 edge = def.windowPosition + glm::vec2(0.f, def.windowSize.y / 2 - 30);
        engine::Image& rays = MakeImage(root, "Rays", Centered(edge, glm::vec2(1200.f)),
                                        {.sprite = sprites.sunburst, .color = {1.f, 0.93f, 0.55f, 0.6f}});
        Spin(canvas.GetWorld(), rays.GetObject().GetTransform(), 12);
    }
    engine::Image& window =
        MakePanelBackground(root, "Window", Centered(def.windowPosition, def.windowSize), sprites);
    if (!def.title.empty()) {
        // The ribbon stays 60 narrower than the window and never exceeds 720: a width of 860 gives
        // 720, one of 700 gives 640.
        engine::RectTransformDef across =
            Anchored({0.5f, 1.f}, {0.f, 70.f}, {std::min(def.windowSize.x - 60.f, 720.f), 180.f});
        MakeBanner(window.GetObject(), "Title", across, sprites, def.ribbon,
                   {.text = def.title, .fontSize = 84, .shadow = palette::Scaled(def.ribbon, 0.55f)});
    }
    auto& opening = root.AddComponent<PopupOpening>();
    opening.m_window = window.GetObject().GetComponent<engine::RectTransform>();
    opening.m_dim = &dim;
    return {.root = &root, .window = &window.GetObject(), .opening = &opening};
}

Tandor::UI::PushButton& MakeCloseButton(engine::Object& window, const UiSprites& sprites) {
    return MakePushButton(
        window, "Close", Around({1.f, 1.f}, {-14.f, -14.f}, {140.f, 140.f}), sprites,
        {.shape = ButtonDef::Shape::Round, .color = palette::kCoral, .icon = sprites.close, .iconSize = 84});
}

} // namespace content
