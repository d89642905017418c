#pragma once
// Scales the UI drag threshold with the screen's density at its first frame, so that a tap on a
// button is not taken for a drag on dense screens: max(t, trunc(dpi * t / 160)), 160 dpi being the
// reference; a screen that reports 0 dpi keeps t.

#include "engine/core/Cloneable.h"

namespace Tandor::InputControllers {

class DragTresholdUtil : public engine::Cloneable<DragTresholdUtil> {
protected:
    void OnStart() override;
};

} // namespace Tandor::InputControllers
