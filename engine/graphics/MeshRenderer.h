#pragma once
// Draws the mesh of the object's MeshFilter with one material per sub-mesh.
// sharedMaterials are the assets; GetMaterial(i) gives this renderer its own copy of material i
// on first use (later changes touch only this renderer) and returns it.

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    Material* GetMaterial(std::size_t index); // the renderer's private copy; none past the end
    std::size_t MaterialCount() const { return sharedMaterials.size(); }
    bool visible = true; // drawn while enabled and visible

private:
    std::vector<bool> m_ownsCopy; // which materials are already private copies
};

} // namespace engine
