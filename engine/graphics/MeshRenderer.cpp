/*
 * Gives a renderer private materials on demand. The slot in sharedMaterials owns the material, and
 * m_copies only remembers, by weak pointer, which one this renderer made.
 */
#include "engine/graphics/MeshRenderer.h"

namespace engine {

// m_copies is left out, so the clone treats even the original's private copies as shared and
// copies them before handing them out.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Cloneable(other), sharedMaterials(other.sharedMaterials), visible(other.visible),
      coarseBelowPixels(other.coarseBelowPixels) {}

// Compared by control block, so an expired copy never matches a new material at the same address.
bool MeshRenderer::OwnsCopy(std::size_t index) const {
    // The caller must have checked that `index` is inside sharedMaterials; m_copies may be shorter
    // or longer than it.
    if (index >= m_copies.size()) return false;
    const std::weak_ptr<Material>& copy = m_copies[index];
    const std::shared_ptr<Material>& slot = sharedMaterials[index];
    return !copy.owner_before(slot) && !slot.owner_before(copy);
}

Material* MeshRenderer::GetMaterial(std::size_t index) {
    if (index >= sharedMaterials.size() || !sharedMaterials[index]) return nullptr;
    if (!OwnsCopy(index)) {
        auto copy = std::make_shared<Material>(*sharedMaterials[index]);
        if (m_copies.size() <= index) m_copies.resize(index + 1);
        // Recorded before the move below empties `copy`.
        m_copies[index] = copy;
        sharedMaterials[index] = std::move(copy);
    }
    return sharedMaterials[index].get();
}

void MeshRenderer::SetSharedMaterial(std::size_t index, std::shared_ptr<Material> material) {
    if (sharedMaterials.size() <= index) sharedMaterials.resize(index + 1);
    sharedMaterials[index] = std::move(material);
    // Forgets the old copy, so that even this renderer's own former copy, put back here, counts as
    // shared.
    if (index < m_copies.size()) m_copies[index].reset();
}

} // namespace engine
