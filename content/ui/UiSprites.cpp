/*
 * Fills one set of sprites by passing it through four drawing functions in turn.
 */
#include "content/ui/UiSprites.h"

#include "content/ui/UiSpriteParts.h"

namespace content {

UiSprites MakeUiSprites() {
    UiSprites sprites;
    DrawFrames(sprites);
    DrawBadges(sprites);
    DrawIcons(sprites);
    DrawMascot(sprites);
    return sprites;
}

} // namespace content
