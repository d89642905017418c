#pragma once
// Every picture of the game's screens, drawn by code once per scene build. The frames (panel,
// buttons, pill, gauge frame, banner) are 9-sliced grey pictures that take their colour from the
// Image's tint; badges and icons carry their own colours, except the white button icons.

#include "engine/ui/Sprite.h"

#include <array>

namespace content {

struct UiSprites {
    // Frames (tint them; Image::Type::Sliced).
    engine::Sprite panel;      // white card with a soft shadow and rounded corners
    engine::Sprite button;     // raised rounded button: glossy top, darker lip, shadow
    engine::Sprite pill;       // plain rounded bar with half-round ends
    engine::Sprite gaugeFrame; // dark track with a white rim (own colours)
    engine::Sprite banner;     // ribbon with folded tails
    // Plain pictures (Image::Type::Simple).
    engine::Sprite roundButton; // raised round button, tinted
    engine::Sprite circle;      // white disc
    engine::Sprite backdrop;    // the cover's sky: teal at the top to mint at the bottom (own colours)
    engine::Sprite gaugeFill;   // mint to green bar with a gloss (Image::Type::Filled)
    engine::Sprite shine;       // soft white streak for buttons' idle sweep
    engine::Sprite sunburst;    // white rays fading out from the centre
    engine::Sprite star;        // gold star with an outline
    engine::Sprite starSlot;    // the star's empty place
    engine::Sprite cross;       // red cross with a white rim
    engine::Sprite coin;        // gold coin with rim and shine
    engine::Sprite spinner;     // ring of dots, for a busy indicator
    // Mission icons by index: 0 spray, 1 filling syringe, 2 bur, 3 forceps, 4 engraving pen.
    std::array<engine::Sprite, 5> missions;
    // White icons for buttons.
    engine::Sprite gear;
    engine::Sprite cart;
    engine::Sprite vibration;
    engine::Sprite arrow;
    engine::Sprite close;
    engine::Sprite video; // a screen with a play triangle: the offer costs a rewarded video
    engine::Sprite bell;  // a ringing bell: notifications
    // The chest-room key steps.
    engine::Sprite keyLit;      // gold key
    engine::Sprite keyDim;      // the key's empty place
    engine::Sprite keyStep;     // one step of the bar, white to be tinted
    engine::Sprite chestActive; // small gold chest: the room is due
    engine::Sprite chestLost;   // the same chest in grey: the steps were lost
    // The skin shop.
    engine::Sprite card;       // rounded card, grey to be tinted (Sliced)
    engine::Sprite cardBorder; // the card's rim alone, grey to be tinted (Sliced)
    engine::Sprite padlock;    // gold padlock with a dark outline
    engine::Sprite bubble;     // red count bubble with a white rim
    engine::Sprite sparkle;    // four-pointed white glint, for particles
    engine::Sprite gift;       // purple present with a gold ribbon
    // The chest room and the rating popup.
    engine::Sprite roomChest;      // big wooden chest, closed
    engine::Sprite roomChestCoins; // the same, open on coins
    engine::Sprite roomChestSkin;  // the same, open on a glowing prize
    engine::Sprite check;          // white tick on a green disc
    engine::Sprite previewFrame;   // gold rim around a light inside (Image::Type::Sliced)
    engine::Sprite home;           // white house icon for buttons
    engine::Sprite thumbsUp;       // golden thumbs-up
    // The mascot: a smiling tooth on the cover, a sad one over a lost level.
    engine::Sprite mascot;
    engine::Sprite sadMascot;
};

UiSprites MakeUiSprites();

} // namespace content
