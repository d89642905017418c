#include "content/ui/art/UiSprites.h"

#include "content/ui/art/UiSpriteParts.h"

namespace content {

engine::Sprite SpriteOf(const paint::Canvas& canvas, const char* name, glm::vec4 border) {
    return {canvas.Texture(name), border};
}

UiSprites MakeUiSprites() {
    UiSprites sprites;
    DrawFrames(sprites);
    DrawBadges(sprites);
    DrawIcons(sprites);
    DrawMascot(sprites);
    DrawKeys(sprites);
    DrawShop(sprites);
    DrawChestRoom(sprites);
    return sprites;
}

} // namespace content
