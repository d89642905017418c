#pragma once
// Clips the UI below its object to the object's rectangle on screen (its pixel bounds, so keep a
// masking rectangle unrotated): nothing below draws outside it, and the pointer outside it passes
// through. Nested masks clip to their intersection.

#include "engine/core/Cloneable.h"

namespace engine {

class RectMask : public Cloneable<RectMask> {};

} // namespace engine
