/*
 * Plays a short controller rumble for an impact. Rumble asks Controller for a usable device each
 * time, and Controller keeps the open one while it stays attached, or searches again. The
 * remembered joystick count spares reopening devices while nothing has changed. Without controller
 * support or a motor to drive, an impact ends quietly.
 */
#include "engine/backends/sdl/SdlRumble.h"

#include "engine/core/Log.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <string>

namespace engine {

namespace {

struct RumbleShape {
    Uint16 low;  // the heavy, slow motor
    Uint16 high; // the light, fast one
    Uint32 milliseconds;
};

// Impacts other than Light share the stronger shape, which lasts twice as long. Motor strengths
// run from 0 to 0xFFFF, so 0x2000 is about an eighth of full power.
RumbleShape ShapeOf(Haptics::Impact impact) {
    return impact == Haptics::Impact::Light ? RumbleShape{0x2000, 0x6000, 35}
                                            : RumbleShape{0x7000, 0xA000, 70};
}

SDL_GameController* AsController(void* controller) {
    return static_cast<SDL_GameController*>(controller);
}

} // namespace

SdlRumble::SdlRumble() {
    m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_started)
        Log::Warning(std::string("SdlRumble: no game controller support, haptics only count: ") +
                     SDL_GetError());
}

SdlRumble::~SdlRumble() {
    // The controller closes before its subsystem goes down. SDL counts subsystem starts, so only a
    // successful start is paired with a quit.
    if (m_controller) SDL_GameControllerClose(AsController(m_controller));
    if (m_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void* SdlRumble::Controller() {
    if (m_controller && SDL_GameControllerGetAttached(AsController(m_controller))) return m_controller;
    if (m_controller) { // unplugged: whatever is connected now is worth a look
        SDL_GameControllerClose(AsController(m_controller));
        m_controller = nullptr;
        // No successful count equals -1, so the comparison below cannot skip the search after an
        // unplug.
        m_joysticksSeen = -1;
    }
    // Opening devices costs: look again only when a joystick came or went since the last look.
    const int joysticks = SDL_NumJoysticks();
    if (joysticks == m_joysticksSeen) return nullptr;
    m_joysticksSeen = joysticks;
    for (int i = 0; i < joysticks && !m_controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(i);
        if (candidate && SDL_GameControllerHasRumble(candidate)) {
            m_controller = candidate;
            const char* name = SDL_GameControllerName(candidate);
            Log::Info(std::string("SdlRumble: haptics on ") + (name ? name : "a game controller"));
        } else if (candidate) {
            // Controllers without rumble are closed at once; the loop goes on to the next
            // joystick.
            SDL_GameControllerClose(candidate);
        }
    }
    return m_controller;
}

void SdlRumble::Rumble(Impact impact) {
    if (!m_started) return;
    void* controller = Controller();
    if (!controller) return;
    const RumbleShape shape = ShapeOf(impact);
    SDL_GameControllerRumble(AsController(controller), shape.low, shape.high, shape.milliseconds);
}

} // namespace engine
