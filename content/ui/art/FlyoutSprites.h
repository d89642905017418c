#pragma once
// The pictures of the fly-out effects: the screens' coin for the coins that fly to the counter,
// and a heart for the patient's mood flying to the mood bar.

#include "content/ui/art/UiSprites.h"
#include "engine/ui/Sprite.h"

namespace content {

struct FlyoutSprites {
    engine::Sprite coin; // the screens' coin
    engine::Sprite mood; // red heart with a white rim and a gloss, 128 x 128
};

FlyoutSprites MakeFlyoutSprites(const UiSprites& sprites);

} // namespace content
