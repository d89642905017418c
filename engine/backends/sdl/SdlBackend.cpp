/*
 * Runs a world in an SDL window, or a hidden one offscreen, drawing with OpenGL. Create() goes
 * through Open(), which brings up video, window, context, renderer and sound in that order and
 * reports the step that failed. Each RunFrame() turns SDL events into Input calls, picks the
 * frame's length, runs the world, queues its sound, presents and waits out the rest of the frame.
 * Window events maintain the drawable size, focus and minimised state that pointer mapping and
 * pausing rely on.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include "engine/backends/gl/PngFile.h"
#include "engine/backends/sdl/SdlRumble.h"
#include "engine/backends/sdl/WindowSize.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Fingers are numbered from 1, so they never collide with the mouse.
constexpr int kMousePointer = 0;

// The counter starts at an arbitrary point: only differences between two calls mean something.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null on an error, from which a std::string must not be built.
    return text ? text : "";
}

// SDL's video and its GL library stay up for the rest of the process once started: Mesa's drivers
// lose memory when they are unloaded, and starting again would load them again. So the first
// backend of a process picks the video driver.
bool StartVideo(bool offscreen, std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        // Running video is reused only if it is of the wanted kind: a window asked for while the
        // offscreen driver runs is refused, and so is the reverse.
        if (offscreen == (driver && std::string(driver) == "offscreen")) return true;
        error = std::string("SDL already runs the \"") + (driver ? driver : "") +
                "\" video driver in this process";
        return false;
    }
    // The video driver is chosen inside SDL_InitSubSystem(), and Mesa reads its variable when GL
    // loads, so both have to be set before those calls.
    if (offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Mesa's software rasteriser: the same pixels on every machine, no GPU needed. An explicit
        // choice in the environment wins.
        ::setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    }
    // Touches are fingers and the mouse is the mouse: SDL must not make one out of the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) { // held, never unloaded
        error = std::string("SDL cannot load OpenGL: ") + SDL_GetError();
        return false;
    }
    return true;
}

} // namespace

// Only stores the settings. Everything that can fail waits for Open(), which can return a reason.
SdlBackend::SdlBackend(World& world, SdlBackendSettings settings)
    : Backend(world), m_settings(std::move(settings)) {}

// Judges by the environment alone, without connecting to a display; a variable set to nothing
// counts as unset.
bool SdlBackend::DisplayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::unique_ptr<SdlBackend> SdlBackend::Create(World& world, const SdlBackendSettings& settings,
                                               std::string& error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(world, settings));
    // A half-finished Open() needs no cleanup here: the destructor frees whichever of the GPU
    // objects, context and window were made.
    if (!backend->Open(error)) return nullptr;
    return backend;
}

bool SdlBackend::Open(std::string& error) {
    if (m_settings.width <= 0 || m_settings.height <= 0) {
        error = "a window of " + std::to_string(m_settings.width) + " x " +
                std::to_string(m_settings.height) + " is not possible";
        return false;
    }
    if (!StartVideo(m_settings.offscreen, error)) return false;
    // The attributes affect only windows and contexts created after them, so they are set before
    // SDL_CreateWindow().
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        m_settings.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, m_settings.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the renderer draws into a framebuffer of its own
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (m_settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow(m_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_settings.width, m_settings.height, flags);
    if (!m_window) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (!m_settings.offscreen) PlaceWindow();
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        error = std::string("no OpenGL ") + (m_settings.gles ? "ES 3.0" : "3.3 core") +
                " context: " + SDL_GetError();
        return false;
    }
    const int version = epoxy_gl_version();
    const bool desktop = epoxy_is_desktop_gl();
    // A driver may give something else than was asked for. The first test is true when the kinds
    // disagree: desktop GL when ES was wanted, or ES when desktop was. epoxy counts 3.3 as 33, and
    // newer versions pass.
    if (desktop == m_settings.gles || version < (m_settings.gles ? 30 : 33)) {
        error = "the OpenGL context is " + GlString(GL_VERSION) + ", not " +
                (m_settings.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core");
        return false;
    }
    m_contextDescription = GlString(GL_VERSION) + " on " + GlString(GL_RENDERER);

    auto renderer =
        std::make_unique<Renderer>(m_world, m_settings.gles ? GlDialect::Es30 : GlDialect::Core33);
    if (!renderer->Ready()) {
        // The renderer is still a local here and dies on return, so its GPU objects are released
        // while the context is current.
        renderer->ReleaseGpu();
        error = "the renderer's shaders do not build on " + m_contextDescription;
        return false;
    }
    // The world owns the renderer from here on; m_renderer only points at it and is what the
    // destructor uses to release the GPU objects.
    m_renderer = &m_world.AddSubsystem(std::move(renderer));
    // Smooth edges on the 3D scene in the window; offscreen pictures stay as they were.
    if (!m_settings.offscreen) m_renderer->SetScreenSamples(4);
    if (!m_settings.offscreen) m_audio = std::make_unique<SdlAudioOutput>(m_world);
    // A player at the window may hold a game controller; offscreen runs have nobody to shake.
    if (!m_settings.offscreen) m_world.GetPlatform().SetHaptics(std::make_unique<SdlRumble>());
    // Measured frames run on the machine's time; fixed ones step the device clock themselves.
    if (m_settings.fixedFrameTime <= 0) m_world.GetPlatform().Clock().FollowRealTime();
    // Taken after the slow setup, so that measured real time does not include it.
    m_startTime = Seconds();
    // Needs m_renderer, and gives both input and renderer a size before the first frame.
    UpdateScreen();
    ApplySwapInterval();
    return true;
}

// The order matters: GPU objects can be freed only while their context exists, and the context
// goes before its window. The renderer itself stays with the world. The null tests serve an Open()
// that stopped early.
SdlBackend::~SdlBackend() {
    if (m_renderer) m_renderer->ReleaseGpu();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

void SdlBackend::LogOnce(const std::string& what, const std::string& message) {
    // insert() reports true only for a new key, so a second message under the same `what` is
    // dropped even if its text differs.
    if (m_logged.insert(what).second) Log::Warning("SdlBackend: " + message);
}

void SdlBackend::PlaceWindow() {
    SDL_Rect usable{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // A display index below 0 means SDL could not tell, and display 0 is used instead. The usable
    // area leaves out what the desktop keeps for itself, such as task bars.
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0) {
        const WindowSize size = FitWindow({m_settings.width, m_settings.height}, {usable.w, usable.h});
        SDL_SetWindowSize(m_window, size.width, size.height);
        SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
    } else {
        LogOnce("bounds", std::string("the display reports no usable area (") + SDL_GetError() + ")");
    }
    SDL_SetWindowMinimumSize(m_window, 180, 320);
    const Texture2D* icon = m_settings.icon.get();
    if (!icon) return;
    // Rows are copied one by one because the surface's pitch may be larger than its width in
    // bytes, and because their order is reversed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon->Width(), icon->Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // Texture rows run bottom-up, a surface's top-down.
    for (int y = 0; y < icon->Height(); ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                    icon->Pixels().data() + static_cast<std::size_t>(icon->Height() - 1 - y) * icon->Width(),
                    static_cast<std::size_t>(icon->Width()) * sizeof(Color32));
    // SDL keeps a copy of its own, so the surface can be freed at once.
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void SdlBackend::KeepPortrait() {
    // The system decides the size of a fullscreen or maximised window; resizing it here would work
    // against that.
    if (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // The engine:: is needed, since inside the class the bare name means this method.
    const WindowSize portrait = engine::KeepPortrait({width, height}, {m_settings.width, m_settings.height});
    // A resize raises another size event that leads back here; the round ends once the width
    // already agrees.
    if (portrait.width != width) SDL_SetWindowSize(m_window, portrait.width, portrait.height);
}

void SdlBackend::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test
    // recognises the mode set below.
    const bool fullscreen = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        LogOnce("fullscreen", std::string("no fullscreen (") + SDL_GetError() + ")");
}

void SdlBackend::UpdateScreen() {
    // The drawable is measured in pixels and can be larger than the window's own size on a
    // high-density display.
    SDL_GL_GetDrawableSize(m_window, &m_drawableWidth, &m_drawableHeight);
    if (m_drawableWidth <= 0 || m_drawableHeight <= 0) return; // minimised on some systems
    float dpi = 0;                                             // offscreen there is no display to ask
    if (!m_settings.offscreen &&
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &dpi, nullptr, nullptr) != 0) {
        dpi = 0;
        LogOnce("dpi", std::string("the display reports no density (") + SDL_GetError() + ")");
    }
    // A dpi of 0 stands for unknown, both offscreen and when the query failed.
    Input::Of(m_world).SetScreen(m_drawableWidth, m_drawableHeight, dpi);
    m_renderer->SetScreenSize(m_drawableWidth, m_drawableHeight);
}

void SdlBackend::UpdatePaused() {
    // Either cause pauses, and the world is told only of a change: losing focus and then being
    // minimised pauses it once, and it resumes when both are over.
    const bool paused = !m_focused || m_minimised;
    if (paused != m_world.ApplicationPaused()) m_world.SetApplicationPaused(paused);
}

void SdlBackend::ApplySwapInterval() {
    if (m_settings.offscreen) return; // nothing is shown: no vertical blank to wait for
    // Negative counts become 0, as SDL would take -1 as a request for adaptive sync.
    const int wanted = std::max(m_world.GetPlatform().VSyncCount(), 0);
    if (wanted == m_swapInterval) return;
    // Stored before the attempt, so an interval the driver refuses is not tried again every frame.
    // Pace() reads m_vsyncWorks and falls back to the clock.
    m_swapInterval = wanted;
    m_vsyncWorks = SDL_GL_SetSwapInterval(wanted) == 0;
    if (!m_vsyncWorks && wanted > 0)
        LogOnce("vsync", "vertical sync every " + std::to_string(wanted) + " blank(s) is not available (" +
                             SDL_GetError() + "); pacing frames by the clock");
}

// Goes from window units, counted from the top, to drawable pixels, counted from the bottom. In a
// 400 x 800 window with an 800 x 1600 drawable, (100, 200) becomes (200, 1600 - 400) = (200,
// 1200).
glm::vec2 SdlBackend::ToPixels(float windowX, float windowY) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const float sx =
        windowWidth > 0 ? static_cast<float>(m_drawableWidth) / static_cast<float>(windowWidth) : 1.f;
    const float sy =
        windowHeight > 0 ? static_cast<float>(m_drawableHeight) / static_cast<float>(windowHeight) : 1.f;
    return {windowX * sx, static_cast<float>(m_drawableHeight) - windowY * sy};
}

// Used when focus is lost, since the matching release may never arrive and a pointer would stay
// pressed. Later events of the forgotten button or fingers are ignored until a new press.
void SdlBackend::ReleaseAllPointers() {
    Input& input = Input::Of(m_world);
    if (std::exchange(m_mouseDown, false)) input.ReleasePointer(kMousePointer);
    for (const auto& [finger, pointer] : m_fingers)
        input.ReleasePointer(pointer);
    m_fingers.clear();
}

void SdlBackend::HandleKey(const SDL_Event& event, bool down) {
    // Repeats are dropped, so holding Escape goes back once and holding F11 toggles once.
    if (event.key.repeat) return;
    int* held = nullptr;
    switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
        if (down) Input::Of(m_world).PressBack();
        return;
    case SDLK_F11:
        if (down && !m_settings.offscreen) ToggleFullscreen();
        return;
    case SDLK_LEFT:
        held = &m_left;
        break;
    case SDLK_RIGHT:
        held = &m_right;
        break;
    case SDLK_UP:
        held = &m_up;
        break;
    case SDLK_DOWN:
        held = &m_down;
        break;
    default:
        return;
    }
    *held = down ? 1 : 0;
    Input& input = Input::Of(m_world);
    // Opposite keys cancel: left and right together give 1 - 1 = 0, and letting go of left then
    // gives 1.
    input.SetAxis("Horizontal", static_cast<float>(m_right - m_left));
    input.SetAxis("Vertical", static_cast<float>(m_up - m_down));
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The shape is corrected first, so that the size read next can already be the corrected
        // one.
        if (!m_settings.offscreen) KeepPortrait();
        UpdateScreen();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_focused = false;
        ReleaseAllPointers();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        m_minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_minimised = false;
        break;
    default:
        return;
    }
    // Size changes come through here too, harmlessly, as UpdatePaused() acts only on a difference.
    UpdatePaused();
}

void SdlBackend::Handle(const SDL_Event& event) {
    Input& input = Input::Of(m_world);
    switch (event.type) {
    case SDL_QUIT:
        m_world.GetPlatform().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_KEYDOWN:
        HandleKey(event, true);
        break;
    case SDL_KEYUP:
        HandleKey(event, false);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL made from touches are skipped, as fingers have events of their
        // own. A press while already down is ignored too, which keeps presses and releases in
        // pairs.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_mouseDown)
            break;
        m_mouseDown = true;
        input.PressPointer(kMousePointer,
                           ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // Motion counts only while the button is held; hovering is not reported to Input.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
        input.MovePointer(kMousePointer,
                          ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseDown)
            break;
        m_mouseDown = false;
        input.ReleasePointer(kMousePointer);
        break;
    case SDL_FINGERDOWN: {
        // A new finger gets one more than the highest number held: with 1 and 3 down the next is
        // 4, and with none down it is 1. No two held fingers can share a number.
        int pointer = 1;
        for (const auto& [finger, id] : m_fingers)
            pointer = std::max(pointer, id + 1);
        m_fingers[static_cast<long long>(event.tfinger.fingerId)] = pointer;
        // SDL gives finger positions from 0 to 1, counted from the top: y = 0.25 on a drawable
        // 1600 high gives 0.75 x 1600 = 1200.
        input.PressPointer(pointer,
                           glm::vec2(event.tfinger.x * static_cast<float>(m_drawableWidth),
                                     (1.f - event.tfinger.y) * static_cast<float>(m_drawableHeight)));
        break;
    }
    case SDL_FINGERMOTION:
        // A finger not in the map, such as one dropped on losing focus, is ignored.
        if (const auto it = m_fingers.find(static_cast<long long>(event.tfinger.fingerId));
            it != m_fingers.end())
            input.MovePointer(it->second,
                              glm::vec2(event.tfinger.x * static_cast<float>(m_drawableWidth),
                                        (1.f - event.tfinger.y) * static_cast<float>(m_drawableHeight)));
        break;
    case SDL_FINGERUP:
        if (const auto it = m_fingers.find(static_cast<long long>(event.tfinger.fingerId));
            it != m_fingers.end()) {
            input.ReleasePointer(it->second);
            m_fingers.erase(it);
        }
        break;
    default:
        break;
    }
}

void SdlBackend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

float SdlBackend::NextFrameTime() {
    if (m_settings.fixedFrameTime > 0) return m_settings.fixedFrameTime;
    // Measured from one frame's start to the next, so the time spent presenting and pacing is
    // included.
    const double now = Seconds();
    const int rate = m_world.GetPlatform().TargetFrameRate();
    // The first frame has nothing to measure against: it counts as one frame at the target rate.
    const double elapsed = m_lastFrameStart < 0 ? 1.0 / (rate > 0 ? rate : 60) : now - m_lastFrameStart;
    m_lastFrameStart = now;
    return static_cast<float>(elapsed); // the world caps it at Time::maximumDeltaTime
}

void SdlBackend::Pace(double frameStart) {
    // With working vertical sync the swap already waits, and fixed frames run as fast as they can.
    if (m_settings.fixedFrameTime > 0 || (m_vsyncWorks && m_swapInterval > 0)) return;
    const int rate = m_world.GetPlatform().TargetFrameRate();
    if (rate <= 0) return;
    // At 60 frames a second a frame has 16.67 ms: after 10 ms of work 6.67 remain, cut to a delay
    // of 6, so the rounding never lengthens the wait.
    const double remaining = 1.0 / rate - (Seconds() - frameStart);
    if (remaining > 0) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

void SdlBackend::RunFrame() {
    // Events come before the world's frame, so input is seen in the frame it arrived for.
    PollEvents();
    // A minimised window shows nothing: wait for it to come back rather than spin.
    while (m_minimised && !m_world.GetPlatform().QuitRequested()) {
        SDL_Event event;
        // The wait ends after 100 ms at the latest, so that the loop's quit test is repeated even
        // when no event comes.
        if (SDL_WaitEventTimeout(&event, 100)) Handle(event);
    }
    ApplySwapInterval();
    // Taken after the minimised wait, so Pace() counts only this frame's own work.
    const double frameStart = Seconds();
    const float frameTime = NextFrameTime();
    // Fixed frames add up their lengths, which makes runs repeatable. Measured ones take the
    // difference from the start, so rounding errors do not pile up.
    m_realTime = m_settings.fixedFrameTime > 0 ? m_realTime + frameTime : frameStart - m_startTime;
    if (m_settings.fixedFrameTime > 0) m_world.GetPlatform().Clock().Step(frameTime);
    m_world.RunFrame(frameTime, m_realTime);
    // Has to follow the world's frame, whose mix it queues.
    if (m_audio) m_audio->Pump();
    if (m_settings.offscreen) {
        glFinish(); // the frame ends with its pixels done, as a present would wait for them
    } else {
        // Framebuffer 0 is the window's own: the picture is put there first, then the swap shows
        // it.
        m_renderer->PresentTo(0, m_drawableWidth, m_drawableHeight);
        SDL_GL_SwapWindow(m_window);
    }
    Pace(frameStart);
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    std::string error;
    // The picture is read from the renderer and not from the window, so an offscreen run can save
    // one as well.
    if (WritePng(m_renderer->ReadScreen(), file, error)) return true;
    Log::Error("SdlBackend: no screenshot: " + error);
    return false;
}

std::string SdlBackend::Describe() const {
    return (m_settings.offscreen ? "offscreen on " : "window on ") + m_contextDescription;
}

} // namespace engine
