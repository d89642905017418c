#pragma once
// Plays a world's mix through the page's Web Audio: each frame Pump() schedules the frame's mix
// (AudioSystem::FrameMix) right after the previous one, 30 ms ahead after a gap and at most 80 ms
// ahead (a mix that would go further is dropped). Browsers keep audio off until the player touches
// the page: Unlock() from a touch or click handler starts it; until then the mix advances silently.

#include "engine/core/World.h"

namespace engine {

class WebAudioOutput {
public:
    explicit WebAudioOutput(World& world); // the mix runs from now on, heard or not
    void Pump();                           // once per frame, after the world's frame
    static void Unlock();                  // inside a handler of the player's touch or click

private:
    World& m_world;
};

} // namespace engine
