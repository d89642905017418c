/*
 * Walks a scene's object tree depth first and asks GpuTextures for each texture found, for the
 * sake of the upload alone: the GL names returned are dropped. A texture shared by several objects
 * is asked for each time, and the later requests find its copy current.
 */
#include "engine/backends/gl/detail/SceneArt.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine {

namespace {

// Render textures are left out: cameras draw them, nothing uploads them.
void Upload(const std::shared_ptr<Texture2D>& texture, GpuTextures& textures, RenderStats& stats) {
    // Null is filtered here, so callers hand over their texture pointers unchecked.
    if (texture && !dynamic_cast<const RenderTexture*>(texture.get())) textures.Texture(texture, stats);
}

void UploadObjectArt(const Object& object, GpuTextures& textures, RenderStats& stats) {
    if (const auto* image = object.GetComponent<Image>()) Upload(image->sprite.texture, textures, stats);
    if (const auto* raw = object.GetComponent<RawImage>()) Upload(raw->texture, textures, stats);
    if (const auto* sprite = object.GetComponent<SpriteRenderer>()) Upload(sprite->sprite, textures, stats);
    if (const auto* renderer = object.GetComponent<MeshRenderer>())
        for (const auto& material : renderer->sharedMaterials)
            if (material)
                for (const auto& [property, texture] : material->Textures())
                    Upload(texture, textures, stats);
    // Children are visited with no test of whether they are shown, which is how a hidden popup's
    // pictures are reached.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        UploadObjectArt(object.Child(i), textures, stats);
}

} // namespace

void UploadSceneArt(const Scene& scene, GpuTextures& textures, RenderStats& stats) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        UploadObjectArt(scene.Root(i), textures, stats);
}

} // namespace engine
