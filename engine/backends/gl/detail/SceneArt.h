#pragma once
// Uploads a scene's textures ahead of their first showing: a popup kept hidden until a level is won
// would otherwise send its pictures up in the very frame it opens.

#include "engine/backends/gl/RenderStats.h"
#include "engine/backends/gl/detail/GpuTextures.h"

namespace engine {

class Scene;

// Every texture of the scene's images, raw images, sprites and mesh materials, shown or hidden,
// made current on the GPU (the uploads counted in `stats`).
void UploadSceneArt(const Scene& scene, GpuTextures& textures, RenderStats& stats);

} // namespace engine
