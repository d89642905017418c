#pragma once
// Haptics on a game controller: each impact plays a short rumble on the first connected controller
// that has rumble motors, looked for again after it is unplugged. With none connected an impact is
// only counted. SDL stays out of this header.

#include "engine/services/Haptics.h"

namespace engine {

class SdlRumble : public Haptics {
public:
    SdlRumble();           // starts SDL's game-controller support (logged when it cannot)
    ~SdlRumble() override; // closes the controller and releases that support
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

protected:
    void Rumble(Impact impact) override;

private:
    void* Controller(); // the open SDL_GameController, found or reopened when needed; none when none

    bool m_started = false;
    void* m_controller = nullptr; // SDL_GameController*
    int m_joysticksSeen = -1;     // joysticks connected at the last look for a controller
};

} // namespace engine
