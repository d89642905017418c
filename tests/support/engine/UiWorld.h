#pragma once
// A headless world with a screen size, and short ways to build a canvas hierarchy in it.

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiDrawList.h"
#include "support/engine/HeadlessWorld.h"

namespace testing_support {

struct UiWorld {
    explicit UiWorld(int width = 1080, int height = 1920) { input.SetScreen(width, height, 0); }

    engine::Object& MakeCanvas(const char* name, int sortingOrder = 0) {
        auto& object = w.Create(name);
        object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
        return object;
    }
    // A child with a RectTransform; by default pinned at the parent's bottom-left corner.
    engine::Object& Place(engine::Object& parent, const char* name, glm::vec2 position, glm::vec2 size) {
        return Place(parent, name, {{0, 0}, {0, 0}, {0, 0}, position, size});
    }
    engine::Object& Place(engine::Object& parent, const char* name, const engine::RectTransformDef& def) {
        auto& object = parent.CreateChild(name);
        object.AddComponent<engine::RectTransform>(def);
        return object;
    }
    const engine::UiDrawList& Draw() {
        engine::BuildUiDrawList(*w.world, input.ScreenWidth(), input.ScreenHeight(), list);
        return list;
    }

    HeadlessWorld w;
    engine::Input& input = engine::Input::Of(*w.world);
    engine::UiDrawList list;
};

} // namespace testing_support
