#pragma once
// Draws the mesh of the object's MeshFilter with one material per sub-mesh.
// sharedMaterials are the assets; GetMaterial(i) gives this renderer its own copy of material i
// on first use (later changes touch only this renderer) and returns it. A clone of the renderer
// starts with the original's materials as its shared ones and makes its own copies in turn.

#include "engine/core/Cloneable.h"
#include "engine/graphics/Material.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other); // owns no copy yet

    // Assigning a slot directly works too: a material this renderer did not copy is shared.
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    // The renderer's private copy of material `index` (made now on first use, replacing the shared
    // one in sharedMaterials); none past the end or for an empty slot.
    Material* GetMaterial(std::size_t index);
    // Puts a shared material into slot `index` (growing the list with empty slots if needed); the
    // next GetMaterial(index) copies it.
    void SetSharedMaterial(std::size_t index, std::shared_ptr<Material> material);
    std::size_t MaterialCount() const { return sharedMaterials.size(); }
    bool visible = true; // drawn while enabled and visible
    // Below an image this many pixels across, the mesh's first coarse stand-in (if it has any) is
    // drawn instead, below half as many its next one, and so on. A mesh whose shape never strays
    // from its stand-ins' can afford a larger figure.
    float coarseBelowPixels = 80.f;

private:
    bool OwnsCopy(std::size_t index) const;

    std::vector<std::weak_ptr<Material>> m_copies; // per slot, the copy this renderer made
};

} // namespace engine
