/*
 * Gives each world one set of faces, and looks for each face at most once.
 */
#include "engine/ui/detail/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

FontLibrary& FontLibrary::Of(World& world) {
    if (auto* existing = world.GetSubsystem<FontLibrary>()) return *existing;
    return world.AddSubsystem(std::make_unique<FontLibrary>());
}

Font* FontLibrary::Face(bool bold) {
    const std::size_t slot = bold ? 1 : 0;
    if (!m_tried[slot]) {
        // Set before the search so that failure is remembered too: later calls return null without
        // searching or logging again. Changing `finder` after this has no effect on that face.
        m_tried[slot] = true;
        const std::filesystem::path file = finder.Find(bold);
        if (file.empty()) {
            Log::Error(std::string("Font: no DejaVu Sans ") + (bold ? "Bold" : "regular") + " in" +
                       finder.Describe() + " (install fonts-dejavu-core); its text is not drawn");
        } else {
            m_faces[slot] = Font::Load(file.string());
        }
    }
    return m_faces[slot].get();
}

} // namespace engine
