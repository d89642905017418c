#pragma once
// The parts of MakeUiSprites(), one source file each: every function fills its own members.

#include "content/paint/Canvas.h"
#include "content/ui/art/UiSprites.h"

namespace content {

void DrawFrames(UiSprites& sprites);    // panel, buttons, pill, gauge, banner, backdrop, shine, rays
void DrawBadges(UiSprites& sprites);    // stars, cross, coin, spinner
void DrawIcons(UiSprites& sprites);     // mission icons and the white button icons
void DrawMascot(UiSprites& sprites);    // the smiling and the sad tooth
void DrawKeys(UiSprites& sprites);      // the key steps and the small chests
void DrawShop(UiSprites& sprites);      // cards, padlock, bubble, sparkle, gift
void DrawChestRoom(UiSprites& sprites); // the room's chests, check, preview frame, home; thumbs-up

// The canvas's picture as a sprite, with its 9-slice border (left, bottom, right, top) or none;
// not readable: its CPU pixels go once the renderer has it.
engine::Sprite SpriteOf(const paint::Canvas& canvas, const char* name, glm::vec4 border = glm::vec4(0.f));

// A molar seen from the front, crown up, about `height` pixels high and 0.7 of that wide.
paint::Shape ToothSilhouette(glm::vec2 centre, float height);

} // namespace content
