/*
 * Raises the event system's drag threshold once at start, in proportion to screen density.
 */
#include "game/tools/DragTresholdUtil.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/SaturatingCast.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Tandor::InputControllers {

void DragTresholdUtil::OnStart() {
    engine::EventSystem& events = engine::EventSystem::Of(GetWorld());
    const int threshold = events.pixelDragThreshold;
    const float scaled = engine::Input::Of(GetWorld()).ScreenDpi() * static_cast<float>(threshold) / 160.f;
    // A threshold of 10 becomes 30 at 480 dpi; at 120 dpi the scaled 7 loses to the original 10.
    events.pixelDragThreshold = std::max(threshold, engine::SaturatingCast<int>(scaled));
}

} // namespace Tandor::InputControllers
