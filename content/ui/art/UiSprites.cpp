#include "content/ui/art/UiSprites.h"

#include "content/paint/ParallelFor.h"
#include "content/ui/art/UiSpriteParts.h"

#include <array>

namespace content {

engine::Sprite SpriteOf(const paint::Canvas& canvas, const char* name, glm::vec4 border) {
    auto texture = canvas.Texture(name);
    texture->readable = false;
    return {std::move(texture), border};
}

UiSprites MakeUiSprites() {
    UiSprites sprites;
    // Each part draws sprites of its own, so they can be drawn at once.
    constexpr std::array<void (*)(UiSprites&), 7> kParts{DrawFrames, DrawBadges, DrawIcons,    DrawMascot,
                                                         DrawKeys,   DrawShop,   DrawChestRoom};
    paint::ParallelFor(static_cast<int>(kParts.size()),
                       [&](int part) { kParts[static_cast<std::size_t>(part)](sprites); });
    return sprites;
}

} // namespace content
