#pragma once
// The rate-the-app prompt of a scene: its settings and initialisation. The window that asks the
// player is the game's rating popup; this component decides nothing yet but keeps what it was told.

#include "engine/core/Component.h"

namespace engine {

class RatePrompt : public Component {
public:
    int minimumCustomEvents = 0;     // custom events needed before a prompt
    float postponeCooldownHours = 0; // wait after the player postpones
    float delayAfterLaunchHours = 0; // wait after launch before any prompt
    bool initialized = false;

    void Initialize() { initialized = true; }
};

} // namespace engine
