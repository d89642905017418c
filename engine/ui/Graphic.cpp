#include "engine/ui/Graphic.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool ScreenRect::Contains(glm::vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
           point.y < position.y + size.y;
}

bool Graphic::ContainsScreenPoint(glm::vec2 pixel) const {
    if (!fullScreen) return screenRect.Contains(pixel);
    const Input& input = Input::Of(GetWorld());
    return ScreenRect{{0.f, 0.f},
                      {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())}}
        .Contains(pixel);
}

void Graphic::OnEnable() {
    EventSystem::Of(GetWorld()).Add(*this);
}

void Graphic::OnDisable() {
    // Never creates the event system: the world may be tearing down.
    if (auto* events = GetWorld().GetSubsystem<EventSystem>()) events->Remove(*this);
}

} // namespace engine
