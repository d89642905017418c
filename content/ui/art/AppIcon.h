#pragma once
// The game's icon: a white tooth with a sparkle on a teal rounded square. The window shows it and
// the build writes it as the installed PNG, so both are the same picture.

#include "engine/graphics/Texture2D.h"

#include <memory>

namespace content {

std::shared_ptr<engine::Texture2D> DrawAppIcon(int size); // size x size pixels, row 0 at the bottom

} // namespace content
