/*
 * Draws one quad over the whole rectangle, showing the uvRect part of the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/detail/UiQuadWriter.h"

namespace engine {

void RawImage::AddQuads(UiQuadWriter& writer) const {
    writer.AddRect(texture.get(), {{0.f, 0.f}, writer.RectSize()}, uvRect, color);
}

} // namespace engine
