/*
 * Runs a world on the page's canvas through WebGL 2. Open creates the context, then the renderer,
 * the audio output and the browser callbacks, which forward touches, mouse, keys and visibility to
 * the On... methods. Those turn CSS positions into pixels and update Input, so the next world
 * frame sees them. RunFrame waits for the browser, follows the canvas size, steps the world,
 * queues its sound and presents the picture, in that order. Pointers held when the page is hidden
 * are released before the world pauses.
 */
#include "engine/backends/web/WebBackend.h"

#include "engine/backends/gl/PngFile.h"
#include "engine/backends/gl/detail/GlApi.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";
// Touch pointers are numbered from 1, so a finger never shares the mouse's id.
constexpr int kMousePointer = 0;

// Resolves at the browser's next animation frame; the frame loop waits on it.
// clang-format off
EM_ASYNC_JS(void, WaitForAnimationFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });
// clang-format on

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString may return null, from which a std::string must not be built.
    return text ? text : "";
}

EM_BOOL TouchEvent(int eventType, const EmscriptenTouchEvent* event, void* backend) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // One event lists the other fingers on the page too; only those that changed are passed
        // on, otherwise a second finger's touch would press the first again.
        if (touch.isChanged)
            static_cast<WebBackend*>(backend)->OnTouch(eventType, touch.identifier,
                                                       static_cast<float>(touch.targetX),
                                                       static_cast<float>(touch.targetY));
    }
    return EM_TRUE; // no scrolling, zooming or emulated mouse events
}

EM_BOOL MouseEvent(int eventType, const EmscriptenMouseEvent* event, void* backend) {
    // Moves report button 0 as well, so this filter drops other buttons' presses and releases but
    // lets moves through.
    if (event->button != 0) return EM_FALSE;
    static_cast<WebBackend*>(backend)->OnMouse(eventType, static_cast<float>(event->targetX),
                                               static_cast<float>(event->targetY));
    return EM_TRUE;
}

EM_BOOL KeyEvent(int eventType, const EmscriptenKeyboardEvent* event, void* backend) {
    // Auto-repeat is dropped, so holding Escape counts as one back press. The false results leave
    // the browser's own key handling in place.
    if (event->repeat) return EM_FALSE;
    static_cast<WebBackend*>(backend)->OnKey(event->key, eventType == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_FALSE;
}

EM_BOOL VisibilityEvent(int, const EmscriptenVisibilityChangeEvent* event, void* backend) {
    static_cast<WebBackend*>(backend)->OnVisibility(event->hidden);
    return EM_FALSE;
}

} // namespace

std::unique_ptr<WebBackend> WebBackend::Create(World& world, std::string& error) {
    std::unique_ptr<WebBackend> backend(new WebBackend(world));
    // A failed Open destroys the backend here, and its destructor gives back the context if one
    // was made.
    if (!backend->Open(error)) return nullptr;
    return backend;
}

bool WebBackend::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE; // the renderer draws into a framebuffer of its own
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_TRUE; // the page's tests read the canvas back
    m_context = static_cast<int>(emscripten_webgl_create_context(kCanvas, &attributes));
    // Handles are positive; zero or a negative result code means failure.
    if (m_context <= 0) {
        error = "the browser has no WebGL 2";
        return false;
    }
    emscripten_webgl_make_context_current(m_context);
    m_contextDescription = GlString(GL_VERSION) + " on " + GlString(GL_RENDERER);
    auto renderer = std::make_unique<Renderer>(m_world, GlDialect::Es30);
    if (!renderer->Ready()) {
        // m_renderer is not set yet, so the destructor would not release these GPU objects; it has
        // to happen here, while the context is current.
        renderer->ReleaseGpu();
        error = "the renderer's shaders do not build on " + m_contextDescription;
        return false;
    }
    // The world takes ownership and the backend keeps a plain pointer.
    m_renderer = &m_world.AddSubsystem(std::move(renderer));
    m_audio = std::make_unique<WebAudioOutput>(m_world);
    m_world.GetPlatform().Clock().FollowRealTime();

    // The callbacks receive this object's raw address, so it must stay alive until they are
    // removed. Mouse moves and releases are taken from the whole window, so a drag that leaves the
    // canvas can still end.
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, TouchEvent);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, TouchEvent);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, TouchEvent);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, TouchEvent);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, MouseEvent);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, MouseEvent);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, MouseEvent);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, KeyEvent);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, KeyEvent);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, VisibilityEvent);
    m_startTime = emscripten_get_now();
    // Needs the renderer set above, since it passes the size on to it.
    UpdateScreen();
    return true;
}

WebBackend::~WebBackend() {
    // Listeners go first, as they would call into a dying object; the GPU objects go before the
    // context that holds them.
    emscripten_html5_remove_all_event_listeners();
    if (m_renderer) m_renderer->ReleaseGpu();
    if (m_context > 0) emscripten_webgl_destroy_context(m_context);
}

void WebBackend::FlushStorage() {
    EM_ASM({
        if (Module.dentistFlushStorage) Module.dentistFlushStorage();
    });
}

void WebBackend::UpdateScreen() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    m_pixelRatio = emscripten_get_device_pixel_ratio();
    // A canvas of 400 x 700 CSS pixels at ratio 2.5 gives 1000 x 1750 pixels and 240 dpi. The
    // minimum of 1 covers a collapsed canvas.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * m_pixelRatio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * m_pixelRatio)));
    // Setting a canvas's size clears it, even to the same value, so an unchanged size stops here.
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    Input::Of(m_world).SetScreen(width, height, static_cast<float>(96.0 * m_pixelRatio));
    m_renderer->SetScreenSize(width, height);
}

glm::vec2 WebBackend::ToPixels(float cssX, float cssY) const {
    const auto ratio = static_cast<float>(m_pixelRatio);
    // CSS measures y down from the top, Input up from the bottom: at ratio 2.5 and height 1750,
    // (100, 200) becomes (250, 1250).
    return {cssX * ratio, static_cast<float>(m_height) - cssY * ratio};
}

void WebBackend::ReleaseAllPointers() {
    Input& input = Input::Of(m_world);
    // Clears the flag while reading it, so a mouse-up arriving later does not release the pointer
    // twice.
    if (std::exchange(m_mouseDown, false)) input.ReleasePointer(kMousePointer);
    for (const auto& [touch, pointer] : m_touches)
        input.ReleasePointer(pointer);
    m_touches.clear();
}

void WebBackend::OnTouch(int eventType, int touchId, float cssX, float cssY) {
    if (eventType == EMSCRIPTEN_EVENT_TOUCHEND) WebAudioOutput::Unlock(); // a gesture may start audio
    Input& input = Input::Of(m_world);
    const auto it = m_touches.find(touchId);
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
        // A new finger gets one more than the largest id held: 1 when there are none, 4 when 1 and
        // 3 are down. Browser touch ids are not used directly, as they may start at 0, the mouse's
        // id.
        int pointer = 1;
        for (const auto& [touch, id] : m_touches)
            pointer = std::max(pointer, id + 1);
        m_touches[touchId] = pointer;
        input.PressPointer(pointer, ToPixels(cssX, cssY));
    } else if (it == m_touches.end()) {
        // Fingers already dropped by ReleaseAllPointers may still send moves or an end; these are
        // ignored.
        return;
    } else if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        input.MovePointer(it->second, ToPixels(cssX, cssY));
    } else {
        // Reached by both touchend and touchcancel.
        input.ReleasePointer(it->second);
        m_touches.erase(it);
    }
}

void WebBackend::OnMouse(int eventType, float cssX, float cssY) {
    if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) WebAudioOutput::Unlock();
    Input& input = Input::Of(m_world);
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN && !m_mouseDown) {
        m_mouseDown = true;
        input.PressPointer(kMousePointer, ToPixels(cssX, cssY));
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE && m_mouseDown) {
        // Moves count only during a press, so hovering sends nothing to Input.
        input.MovePointer(kMousePointer, ToPixels(cssX, cssY));
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP && m_mouseDown) {
        m_mouseDown = false;
        input.ReleasePointer(kMousePointer);
    }
}

void WebBackend::OnKey(const std::string& key, bool down) {
    int* held = nullptr;
    if (key == "Escape" || key == "GoBack" || key == "BrowserBack") {
        if (down) Input::Of(m_world).PressBack();
        return;
    }
    if (key == "ArrowLeft")
        held = &m_left;
    else if (key == "ArrowRight")
        held = &m_right;
    else if (key == "ArrowUp")
        held = &m_up;
    else if (key == "ArrowDown")
        held = &m_down;
    if (!held) return;
    *held = down ? 1 : 0;
    Input& input = Input::Of(m_world);
    // Opposite arrows held together cancel to 0; Right alone gives 1, Left alone -1.
    input.SetAxis("Horizontal", static_cast<float>(m_right - m_left));
    input.SetAxis("Vertical", static_cast<float>(m_up - m_down));
}

void WebBackend::OnVisibility(bool hidden) {
    if (hidden) ReleaseAllPointers();
    // The world is told only of a real change, so repeated events do not pause or resume it twice.
    if (hidden != m_world.ApplicationPaused()) m_world.SetApplicationPaused(hidden);
    if (hidden) FlushStorage(); // the pause saved; a closed tab may never come back
}

void WebBackend::RunFrame() {
    // Suspends the C++ code until the browser is ready to draw; browser events can be delivered
    // meanwhile, ahead of this frame's step.
    WaitForAnimationFrame();
    UpdateScreen();
    const double now = emscripten_get_now();
    const int rate = m_world.GetPlatform().TargetFrameRate();
    // Times here are in milliseconds. The first frame has no predecessor and takes one target
    // frame instead: at 60, or with no positive rate set, about 16.7 ms.
    const double elapsed = m_lastFrame < 0 ? 1000.0 / (rate > 0 ? rate : 60) : now - m_lastFrame;
    m_lastFrame = now;
    m_realTime = (now - m_startTime) / 1000.0;
    m_world.RunFrame(static_cast<float>(elapsed / 1000.0), m_realTime); // the world caps the step
    // Follows the world's frame, which produces the mix being fetched.
    m_audio->Pump();
    // Framebuffer 0 is the canvas itself.
    m_renderer->PresentTo(0, m_width, m_height);
}

bool WebBackend::SaveScreenshot(const std::filesystem::path& file) {
    std::string error;
    if (WritePng(m_renderer->ReadScreen(), file, error)) return true;
    Log::Error("WebBackend: no screenshot: " + error);
    return false;
}

} // namespace engine
