/*
 * Draws the patient skins in code, with no image files. MakeSkins picks the palette table and the
 * name prefix for a rarity, then fills one square texture per palette by asking PixelAt for the
 * colour at each position. PixelAt keeps no state: the rarity chooses the pattern, the palette its
 * two colours, so the same call gives the same pictures every time.
 */
#include "content/SkinCatalogue.h"

#include <array>
#include <cmath>
#include <string>

namespace content {

namespace {

using engine::Color32;

// Sizes all three palette tables and bounds the loop in MakeSkins, so a change here needs rows
// added to or taken from each table.
constexpr int kSkinsPerRarity = 9;
// A multiple of 8 and of 16, so the checks and the diamond cells fit a whole number of times; the
// six-row stripes do not.
constexpr int kTextureSize = 64;

// Commons are plain cheerful colours, rares get stripes, epics two-tone diamonds with a gold trim.
struct Palette {
    Color32 base;
    Color32 accent;
};
// A row's place in its table becomes the number in the skin's name, so reordering rows gives
// existing names a different look.
constexpr std::array<Palette, kSkinsPerRarity> kCommon{{{{235, 240, 245}, {200, 210, 220}},
                                                        {{90, 170, 230}, {70, 140, 200}},
                                                        {{240, 110, 100}, {210, 80, 80}},
                                                        {{120, 200, 120}, {90, 170, 95}},
                                                        {{250, 200, 80}, {230, 170, 60}},
                                                        {{170, 120, 220}, {140, 95, 190}},
                                                        {{250, 150, 190}, {225, 120, 165}},
                                                        {{90, 200, 200}, {60, 170, 170}},
                                                        {{120, 120, 130}, {95, 95, 105}}}};
constexpr std::array<Palette, kSkinsPerRarity> kRare{{{{30, 90, 200}, {250, 250, 250}},
                                                      {{200, 30, 60}, {250, 220, 220}},
                                                      {{20, 140, 80}, {240, 230, 120}},
                                                      {{240, 120, 20}, {40, 40, 40}},
                                                      {{100, 40, 160}, {230, 200, 255}},
                                                      {{0, 150, 170}, {255, 240, 200}},
                                                      {{60, 60, 70}, {240, 80, 80}},
                                                      {{230, 60, 150}, {255, 230, 90}},
                                                      {{130, 90, 50}, {240, 220, 180}}}};
constexpr std::array<Palette, kSkinsPerRarity> kEpic{{{{20, 20, 40}, {120, 200, 255}},
                                                      {{60, 0, 90}, {255, 90, 220}},
                                                      {{10, 60, 40}, {80, 255, 160}},
                                                      {{90, 10, 10}, {255, 160, 40}},
                                                      {{10, 30, 80}, {255, 220, 60}},
                                                      {{40, 40, 40}, {220, 220, 230}},
                                                      {{80, 20, 120}, {90, 240, 255}},
                                                      {{0, 70, 90}, {255, 120, 160}},
                                                      {{120, 60, 0}, {255, 250, 150}}}};

Color32 PixelAt(Tandor::Skin::Rarity rarity, const Palette& palette, int x, int y) {
    switch (rarity) {
    case Tandor::Skin::Rarity::COMMON:
        // Checks of 8 x 8 pixels: (0, 0) gives 0 and the base, (8, 0) gives 1 and the accent, (8,
        // 8) gives 2 and the base again.
        return ((x / 8 + y / 8) % 2 == 0) ? palette.base : palette.accent;
    case Tandor::Skin::Rarity::RARE:
        // Bands of six rows: 0 to 5 base, 6 to 11 accent, and so on. The last band, rows 60 to 63,
        // is only four rows high and has the base colour.
        return ((y / 6) % 2 == 0) ? palette.base : palette.accent;
    case Tandor::Skin::Rarity::EPIC: {
        // Tested before the diamonds, so the gold covers their tips in rows 0 to 3 and 60 to 63.
        // Only y counts: the left and right edges have no trim.
        if (y < 4 || y >= kTextureSize - 4) return Color32(250, 200, 60); // gold trim
        // Distance from the middle of a 16-pixel cell: x = 24 gives 0, x = 16 gives 8, x = 31
        // gives 7.
        const int dx = std::abs((x % 16) - 8);
        const int dy = std::abs((y % 16) - 8);
        // The sum of both distances draws a diamond: five pixels straight out from the middle is
        // still accent, six is base. That makes it 11 pixels wide in a cell of 16, with base
        // colour between neighbours.
        return dx + dy < 6 ? palette.accent : palette.base;
    }
    }
    // Reached only by a value that is none of the three cases.
    return palette.base;
}

} // namespace

std::vector<std::shared_ptr<Tandor::Skin>> MakeSkins(Tandor::Skin::Rarity rarity) {
    // The tables have one type, so this binds to the chosen constant without copying it. Whatever
    // is neither common nor rare counts as epic, here and for the prefix.
    const auto& palettes = rarity == Tandor::Skin::Rarity::COMMON ? kCommon
                           : rarity == Tandor::Skin::Rarity::RARE ? kRare
                                                                  : kEpic;
    const char* prefix = rarity == Tandor::Skin::Rarity::COMMON ? "common"
                         : rarity == Tandor::Skin::Rarity::RARE ? "rare"
                                                                : "epic";
    std::vector<std::shared_ptr<Tandor::Skin>> skins;
    for (int i = 0; i < kSkinsPerRarity; ++i) {
        // A new texture for each skin, since the skin keeps it; the names run from "common-0" to
        // "common-8" and likewise for the others.
        auto texture = std::make_shared<engine::Texture2D>(kTextureSize, kTextureSize);
        for (int y = 0; y < kTextureSize; ++y)
            for (int x = 0; x < kTextureSize; ++x)
                texture->SetPixel(x, y, PixelAt(rarity, palettes[i], x, y));
        // The preview is the texture itself until the patient can be rendered wearing it.
        skins.push_back(std::make_shared<Tandor::Skin>(std::string(prefix) + "-" + std::to_string(i), rarity,
                                                       texture, texture));
    }
    return skins;
}

} // namespace content
