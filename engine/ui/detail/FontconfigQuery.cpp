// FontFinder's question to fontconfig, on the desktop.
#include "engine/ui/detail/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace engine {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

} // namespace

std::filesystem::path FontFinder::AskFontconfig(bool bold) {
    // A configuration of our own, destroyed after the question: nothing of fontconfig outlives it.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::filesystem::path found;
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT, FcTypeInteger,
                                        bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger,
                                        FC_SLANT_ROMAN, nullptr);
    if (pattern && FcConfigSubstitute(config, pattern, FcMatchPattern)) {
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* family = nullptr;
            FcChar8* file = nullptr;
            int weight = 0;
            // fontconfig always matches something: only the family itself at the weight asked will do.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                std::string_view(reinterpret_cast<const char*>(family)) == kFamily &&
                (weight >= FC_WEIGHT_BOLD) == bold)
                found = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
    }
    if (pattern) FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

} // namespace engine
