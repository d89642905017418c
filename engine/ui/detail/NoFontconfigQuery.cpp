// The browser has no fontconfig: the font is embedded in the build's file system, where
// FontFinder's folder search finds it.
#include "engine/ui/detail/FontFinder.h"

namespace engine {

std::filesystem::path FontFinder::AskFontconfig(bool /*bold*/) {
    return {};
}

} // namespace engine
