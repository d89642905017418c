#pragma once
// A texture cameras render into. Its pixels live on the CPU like any texture's: the CPU compositor
// and the renderer write them after a camera renders, so that they can be read back.

#include "engine/graphics/Texture2D.h"

namespace engine {

class RenderTexture : public Texture2D {
public:
    using Texture2D::Texture2D; // RenderTexture(width, height)

    bool depthTexture = false; // the renderer keeps a depth buffer with it
};

} // namespace engine
