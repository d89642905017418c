#pragma once
// The fonts of a world: DejaVu Sans, regular and bold (Debian's fonts-dejavu-core), each found on
// the machine and read at its first use.

#include "engine/core/Subsystem.h"
#include "engine/ui/detail/Font.h"
#include "engine/ui/detail/FontFinder.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

class World;

class FontLibrary : public Subsystem {
public:
    FontLibrary() : Subsystem(SubsystemRank::Fonts) {}
    static FontLibrary& Of(World& world); // the world's library, added on first use

    FontFinder finder; // where the faces are looked for

    // The bold or the regular face; none (logged once) when it is not found or cannot be read.
    Font* Face(bool bold);

private:
    std::array<std::unique_ptr<Font>, 2> m_faces;
    std::array<bool, 2> m_tried{false, false};
};

} // namespace engine
