#pragma once
// The fonts of a world: Debian's DejaVu Sans, regular and bold (package fonts-dejavu-core), each
// read at its first use.

#include "engine/core/Subsystem.h"
#include "engine/ui/detail/Font.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

class World;

class FontLibrary : public Subsystem {
public:
    FontLibrary() : Subsystem(SubsystemRank::Fonts) {}
    static FontLibrary& Of(World& world); // the world's library, added on first use

    std::string directory =
        "/usr/share/fonts/truetype/dejavu"; // holds DejaVuSans.ttf and DejaVuSans-Bold.ttf

    // DejaVuSans-Bold.ttf when bold, else DejaVuSans.ttf; none (logged once) when it cannot be read.
    Font* Face(bool bold);

private:
    std::array<std::unique_ptr<Font>, 2> m_faces;
    std::array<bool, 2> m_tried{false, false};
};

} // namespace engine
