#pragma once
// The engraving tool: a painting tool with nothing of its own to show while switched on.

#include "game/tools/PaintingTool.h"

namespace Tandor::Tools {

class EngravingTool : public engine::Cloneable<EngravingTool, PaintingTool> {};

using EngravingTool_Idle = PaintingTool_Idle;
using EngravingTool_Activating = PaintingTool_Activating;
using EngravingTool_Activated = PaintingTool_Activated;

} // namespace Tandor::Tools
