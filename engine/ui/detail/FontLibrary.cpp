#include "engine/ui/detail/FontLibrary.h"

#include "engine/core/World.h"

namespace engine {

FontLibrary& FontLibrary::Of(World& world) {
    if (auto* existing = world.GetSubsystem<FontLibrary>()) return *existing;
    return world.AddSubsystem(std::make_unique<FontLibrary>());
}

Font* FontLibrary::Face(bool bold) {
    const std::size_t slot = bold ? 1 : 0;
    if (!m_tried[slot]) {
        m_tried[slot] = true;
        m_faces[slot] = Font::Load(directory + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf"));
    }
    return m_faces[slot].get();
}

} // namespace engine
