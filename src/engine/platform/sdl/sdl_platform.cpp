#include "engine/platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <GL/glew.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/sdl/frame_stats.h"
#include "engine/platform/sdl/gl_renderer.h"
#include "engine/platform/sdl/sdl_gamepads.h"
#include "engine/resources/resources.h"
#include "engine/ui/letterbox.h"

namespace engine {

namespace {
constexpr const char* WINDOW_TITLE = "Brickmere World";
// The program's icon in the asset folder (the build paints it in the desktop's icon sizes).
constexpr const char* WINDOW_ICON = "Icons/hicolor/64x64/apps/brickmere-world";
constexpr glm::ivec2 MIN_WINDOW{180, 320};
// A still window still runs the game this often: the game clock takes no step longer than this, and
// whatever a behaviour polls (the HUD's free-item offer, a countdown's seconds) is seen within half a second.
// Each such frame builds the draw list, about a millisecond and a half on one core.
constexpr int64_t MAX_IDLE_NS = 500'000'000;

std::optional<Key> KeyFor(const SDL_Keysym& key)
{
    switch (key.sym) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_e:
            return Key::E;
        case SDLK_F11:
            return Key::F11;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;  // with Alt held it is the window's (full screen), not the focused button's
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        default:
            return std::nullopt;
    }
}

// A minimised window, or one the desktop hid, is a game in the background; shown or restored, it is back.
// True: to the background, false: back; none when the event changes neither.
std::optional<bool> BackgroundChange(uint8_t windowEvent, bool inBackground)
{
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!inBackground) return true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (inBackground) return false;
            break;
        default:
            break;
    }
    return std::nullopt;
}

bool VsyncWanted()
{
    const char* value = std::getenv("BRICKMERE_VSYNC");
    return !value || std::string(value) != "0";
}

bool FullScreenshotWanted()
{
    const char* value = std::getenv("BRICKMERE_SCREENSHOT_FULL");
    return value && std::string(value) == "1";
}

// "shot.png" -> "shot.full.png": the picture drawn whole (or "shot.shown.png", as the window showed it) next to
// the one drawn over the static layer.
std::string ScreenshotPathWith(const std::string& path, const std::string& tag)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? path.substr(0, dot) + "." + tag + path.substr(dot) : path + "." + tag + ".png";
}

bool WritePng(const std::vector<uint8_t>& pixels, glm::ivec2 size, const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), size.x, size.y, 32,
                                                              size.x * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("Screenshot " + path + " cannot be written: " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}
}  // namespace

// The window, its GL context and the state that turns SDL events into engine input. The screen the
// game sees is the game area (see Letterbox): the whole drawable, or less with bars above and below.
struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool ttfStarted = false;
    std::optional<GlRenderer> renderer;
    std::optional<SdlGamepads> gamepads;
    const DrawList* lastList = nullptr;  // the engine's, kept until its next frame
    std::optional<FrameStats> stats;
    FramePacer pacer;
    int vsyncRate = 0;         // the refresh rate the swap waits for; 0 when it does not (or it is not known)
    int displayRate = 0;       // the display's refresh; 0 when it does not say
    bool redrawForced = true;  // shown, exposed or resized: the last frame on screen is gone
    bool paused = false;       // a frame was left out since the last one drawn
    glm::ivec2 windowSize{0};
    glm::ivec2 drawable{0};
    Letterbox::Area area;
    bool quit = false;
    bool shown = false;         // opens hidden; shown with the first frame
    bool inBackground = false;  // minimised or hidden: the game was paused for it
    WindowPlacement windowed;   // position and size when last neither full screen, minimised nor maximised
    bool pointerHeld = false;
    glm::vec2 pointer{0.0f};

    ~Impl();
    void UpdateLayout();
    void RememberWindowed();
    void SetIcon();
    glm::vec2 ToGame(int x, int y) const;
    void HandleEvent(const SDL_Event& event);
    void ReleasePointer();
    void WaitForFrameDue();
    void WaitForChange(std::optional<int64_t> dueNs);
};

SdlPlatform::Impl::~Impl()
{
    if (stats) Log::Info(stats->Summary());
    gamepads.reset();
    renderer.reset();  // GL objects go while their context is current
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (ttfStarted) TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPlatform::Impl::UpdateLayout()
{
    SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    area = Letterbox::Fit(drawable);
}

void SdlPlatform::Impl::RememberWindowed()
{
    // Full screen, minimised and maximised are states the window leaves again: its own size is what comes back.
    constexpr uint32_t NOT_ITS_OWN = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED;
    if ((SDL_GetWindowFlags(window) & NOT_ITS_OWN) != 0) return;
    SDL_GetWindowPosition(window, &windowed.position.x, &windowed.position.y);
    SDL_GetWindowSize(window, &windowed.size.x, &windowed.size.y);
}

void SdlPlatform::Impl::SetIcon()
{
    // Without it the desktop shows a generic icon: worth a line in the log, not more.
    const std::optional<std::string> file = Resources::Locate(WINDOW_ICON, {".png"});
    SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr;
    if (!icon) {
        Log::Warning(std::string("No window icon (") + WINDOW_ICON + ".png): " + (file ? IMG_GetError() : "missing"));
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

glm::vec2 SdlPlatform::Impl::ToGame(int x, int y) const
{
    return Letterbox::WindowToGame(glm::vec2(static_cast<float>(x), static_cast<float>(y)), windowSize, drawable, area);
}

void SdlPlatform::Impl::ReleasePointer()
{
    if (!pointerHeld) return;
    pointerHeld = false;
    Input::QueueEvent({InputEvent::Type::PointerUp, pointer});
}

void SdlPlatform::Impl::WaitForFrameDue()
{
    // Measuring with vsync off measures uncapped too.
    pacer.SetTargetFrameRate(
        FramePacer::CapFor(displayRate, vsyncRate > 0, Application::targetFrameRate(), VsyncWanted()));
    std::this_thread::sleep_until(pacer.ShowAt(FramePacer::Clock::now()));
}

void SdlPlatform::Impl::WaitForChange(std::optional<int64_t> dueNs)
{
    // Waiting leaves the event in the queue for the next frame's poll.
    const int64_t waitNs = std::clamp<int64_t>(dueNs.value_or(MAX_IDLE_NS), 0, MAX_IDLE_NS);
    SDL_WaitEventTimeout(nullptr, static_cast<int>((waitNs + 999'999) / 1'000'000));
}

void SdlPlatform::Impl::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            // Moved onto a display of another scale, the drawable changes while the window's size may not.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                UpdateLayout();
                redrawForced = true;
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED) {
                RememberWindowed();
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED) {
                redrawForced = true;
            }
            // A touch cannot outlive the window's focus.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleasePointer();
            if (const std::optional<bool> background = BackgroundChange(event.window.event, inBackground)) {
                inBackground = *background;
                Engine::Instance().SetApplicationPause(inBackground);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || pointerHeld) break;
            pointer = ToGame(event.button.x, event.button.y);
            if (!area.Contains(pointer)) break;  // a press on a bar is no touch
            pointerHeld = true;
            Input::QueueEvent({InputEvent::Type::PointerDown, pointer});
            break;
        case SDL_MOUSEMOTION:
            if (!pointerHeld) break;
            pointer = ToGame(event.motion.x, event.motion.y);
            Input::QueueEvent({InputEvent::Type::PointerMove, pointer});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pointerHeld) break;
            pointer = ToGame(event.button.x, event.button.y);
            ReleasePointer();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            if (const std::optional<Key> key = KeyFor(event.key.keysym)) {
                const auto type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                Input::QueueEvent({type, pointer, *key});
            }
            break;
        default:
            if (gamepads) gamepads->Handle(event);
            break;
    }
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back to a window nobody sees; that is only wanted when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display (set SDL_VIDEODRIVER=offscreen to draw without one)";
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->_impl = std::make_unique<Impl>();
    Impl& s = *platform->_impl;
    if (FrameStats::RequestedByEnvironment()) s.stats.emplace();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // every depth test happens off screen
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    s.window = SDL_CreateWindow(
        WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.window.x, options.window.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!s.window) {
        error = std::string("window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(s.window, MIN_WINDOW.x, MIN_WINDOW.y);
    s.RememberWindowed();
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // Without GLX (EGL displays) GLEW reports no GLX display but has loaded the core functions.
    if (glew != GLEW_OK && !glGenVertexArrays) {
        error = std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(glew));
        return nullptr;
    }
    while (glGetError() != GL_NO_ERROR) {}  // glewInit leaves an invalid-enum error on core contexts
    if (SDL_GL_SetSwapInterval(VsyncWanted() ? 1 : 0) != 0 && VsyncWanted()) {
        Log::Info(std::string("No vsync: ") + SDL_GetError());
    } else if (VsyncWanted()) {
        SDL_DisplayMode mode;
        const bool known = SDL_GL_GetSwapInterval() != 0 && SDL_GetWindowDisplayMode(s.window, &mode) == 0;
        s.vsyncRate = known ? mode.refresh_rate : 0;  // the mode's rate is 0 when the display does not say
    }
    if (SDL_DisplayMode mode; SDL_GetWindowDisplayMode(s.window, &mode) == 0) s.displayRate = mode.refresh_rate;
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf: ") + TTF_GetError() + ": no text");
    } else {
        s.ttfStarted = true;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning(std::string("SDL_image: ") + IMG_GetError());

    // Fonts and sprites are resources like any other: one asset folder for the whole engine.
    if (!options.assetsDir.empty()) Resources::SetRoot(options.assetsDir);
    s.SetIcon();
    s.renderer.emplace();
    if (!s.renderer->Init()) {
        error = "the renderer's shaders do not build (see the log)";
        return nullptr;
    }
    s.UpdateLayout();
    s.gamepads.emplace();  // pads already plugged in arrive as added events on the first poll
    return platform;
}

SdlPlatform::~SdlPlatform() = default;

glm::ivec2 SdlPlatform::ScreenSize() const { return _impl->area.size; }

void SdlPlatform::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) _impl->HandleEvent(event);
}

void SdlPlatform::Render(const DrawList& list)
{
    Impl& s = *_impl;
    if (!s.shown) {
        // Shown, the window holds whatever its buffer had until the first frame is drawn: it gets the frame's
        // backdrop colour at once, which is also where the scene fades in from.
        SDL_ShowWindow(s.window);
        s.renderer->ClearWindow(list, s.drawable);
        SDL_GL_SwapWindow(s.window);
        s.shown = true;
    }
    s.lastList = &list;
    Engine& engine = Engine::Instance();
    // Measurements draw every frame. Otherwise asked even for a frame drawn anyway, so that the engine
    // knows what goes on screen. A static layer drawn in bands needs its remaining frames.
    const bool onDemand = VsyncWanted();
    const bool still = onDemand && engine.IsFrameStill();
    if (still && !s.redrawForced && !s.renderer->layerPending()) {
        s.paused = true;
        s.WaitForChange(engine.NextChangeDueNs());
        return;
    }
    s.redrawForced = false;
    if (s.stats) s.stats->BeginRender();
    s.renderer->SetFrameRate(FramePacer::AimFor(s.displayRate, Application::targetFrameRate(), onDemand));
    s.renderer->SetFramesRunOn(!s.paused);
    s.paused = false;
    s.renderer->RenderFrame(list, s.area, s.drawable);
    if (s.stats) s.stats->EndSubmit();
    s.WaitForFrameDue();
    SDL_GL_SwapWindow(s.window);
    if (onDemand) engine.FrameShown();
    if (s.stats) s.stats->EndRender(engine.ActiveSceneName());
}

bool SdlPlatform::QuitRequested() const { return _impl->quit; }

std::optional<WindowPlacement> SdlPlatform::GetWindowPlacement() const
{
    _impl->RememberWindowed();
    WindowPlacement placement = _impl->windowed;
    placement.fullScreen = (SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_FULLSCREEN) != 0;
    return placement;
}

void SdlPlatform::SetWindowPlacement(const WindowPlacement& placement)
{
    Impl& s = *_impl;
    const bool fullScreen = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (fullScreen && !placement.fullScreen && SDL_SetWindowFullscreen(s.window, 0) != 0) {
        Log::Warning(std::string("The window cannot leave full screen: ") + SDL_GetError());
    }
    // Set while full screen, SDL keeps them for leaving it.
    SDL_SetWindowSize(s.window, placement.size.x, placement.size.y);
    SDL_SetWindowPosition(s.window, placement.position.x, placement.position.y);
    s.windowed = {placement.position, placement.size, false};
    // Borderless on the display the window is on: no change of video mode, so leaving it is instant.
    if (placement.fullScreen && !fullScreen && SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("The window cannot go full screen: ") + SDL_GetError());
    }
    s.UpdateLayout();
    s.redrawForced = true;
}

std::vector<DisplayArea> SdlPlatform::Displays() const
{
    std::vector<DisplayArea> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({{r.x, r.y}, {r.w, r.h}});
    }
    return displays;
}

bool SdlPlatform::SaveScreenshot(const std::string& path)
{
    std::vector<uint8_t> pixels;
    const glm::ivec2 size = _impl->area.size;
    const bool check = FullScreenshotWanted();
    // First what the window shows, before the pictures below draw the scene their own way, and the same frame
    // drawn anew: a 3D picture taken from the frame before must be the one drawing it would give.
    if (check && _impl->lastList) {
        for (const bool anew : {false, true}) {
            const std::string shownPath = ScreenshotPathWith(path, anew ? "anew" : "shown");
            if (!_impl->renderer->DrawShown(*_impl->lastList, _impl->area, anew, pixels) ||
                !WritePng(pixels, size, shownPath)) {
                Log::Error("Screenshot " + shownPath + ": the window's frame cannot be read back");
                return false;
            }
            Log::Info("Screenshot " + shownPath +
                      (_impl->renderer->sceneReused() ? " taken from the frame before" : " drawn"));
        }
    }
    if (!_impl->lastList || !_impl->renderer->Capture(*_impl->lastList, size, pixels)) {
        Log::Error("Screenshot " + path + ": the frame cannot be drawn off screen");
        return false;
    }
    // A frame of a light on the move is drawn whole; drawn once more, it settles into the layer.
    if (check && !_impl->renderer->staticLayerUsed() && !_impl->renderer->Capture(*_impl->lastList, size, pixels)) {
        Log::Error("Screenshot " + path + ": the frame cannot be drawn off screen");
        return false;
    }
    if (!WritePng(pixels, size, path)) return false;
    if (!check) return true;
    // The same list once more without the static layer, for the check that the layer changes nothing.
    const bool overLayer = _impl->renderer->staticLayerUsed();
    const std::string fullPath = ScreenshotPathWith(path, "full");
    _impl->renderer->SetStaticLayer(false);
    const bool drawn = _impl->renderer->Capture(*_impl->lastList, size, pixels);
    _impl->renderer->SetStaticLayer(true);
    if (!drawn) {
        Log::Error("Screenshot " + fullPath + ": the frame cannot be drawn off screen");
        return false;
    }
    Log::Info("Screenshot " + path + (overLayer ? " drawn over the static layer" : " drawn whole") + ", " + fullPath +
              " drawn whole");
    return WritePng(pixels, size, fullPath);
}

namespace {
// SDL_image writes through an RWops: this one appends to a byte vector.
size_t AppendToVector(SDL_RWops* context, const void* data, size_t size, size_t count)
{
    auto* out = static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}
}  // namespace

// The last frame drawn again off screen, whole or without its interface, and the rectangle cut from it.
bool SdlPlatform::CapturePicture(Layer layer, glm::ivec2 origin, glm::ivec2 size, Picture& out)
{
    const glm::ivec2 screen = _impl->area.size;
    if (!_impl->lastList || size.x <= 0 || size.y <= 0 || origin.x < 0 || origin.y < 0 ||
        origin.x + size.x > screen.x || origin.y + size.y > screen.y) {
        Log::Error("Picture capture: no frame, or the rectangle leaves the game area");
        return false;
    }
    const DrawList& last = *_impl->lastList;
    DrawList sceneOnly;  // the same 3D part with no interface entries
    if (layer == Layer::Scene) {
        sceneOnly.screen = last.screen;
        sceneOnly.frame = last.frame;
        sceneOnly.view = last.view;
        sceneOnly.sun = last.sun;
        sceneOnly.switches = last.switches;
        sceneOnly.opaque = last.opaque;
        sceneOnly.transparent = last.transparent;
        sceneOnly.particles = last.particles;
        sceneOnly.particlesLive = last.particlesLive;
    }
    std::vector<uint8_t> pixels;
    if (!_impl->renderer->Capture(layer == Layer::Scene ? sceneOnly : last, screen, pixels)) return false;
    // Rows come from the top; the rectangle is measured from the bottom.
    const size_t row = static_cast<size_t>(size.x) * 4;
    out.size = size;
    out.rgba.resize(row * static_cast<size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        const int sourceRow = screen.y - origin.y - size.y + y;
        std::memcpy(&out.rgba[row * static_cast<size_t>(y)],
                    &pixels[(static_cast<size_t>(sourceRow) * static_cast<size_t>(screen.x) + origin.x) * 4], row);
    }
    return true;
}

bool SdlPlatform::EncodePng(const Picture& picture, std::vector<uint8_t>& png)
{
    if (picture.size.x <= 0 || picture.size.y <= 0) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.size.x, picture.size.y,
                                           32, picture.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* sink = SDL_AllocRW();
    bool encoded = false;
    if (surface && sink) {
        png.clear();
        sink->type = SDL_RWOPS_UNKNOWN;
        sink->hidden.unknown.data1 = &png;
        sink->write = AppendToVector;
        sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
        sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        sink->close = [](SDL_RWops* context) {
            SDL_FreeRW(context);
            return 0;
        };
        encoded = IMG_SavePNG_RW(surface, sink, 1) == 0;  // closes (frees) the sink
        sink = nullptr;
    }
    if (!encoded) Log::Error(std::string("PNG encoding failed: ") + IMG_GetError());
    if (sink) SDL_FreeRW(sink);
    if (surface) SDL_FreeSurface(surface);
    return encoded;
}

void SdlPlatform::SetSpritePicture(const std::string& sprite, const Picture& picture)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.size.x, picture.size.y,
                                           32, picture.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    _impl->renderer->SetSpriteTexture(sprite, GlTexture::FromSurface(surface));
    if (surface) SDL_FreeSurface(surface);
    _impl->redrawForced = true;  // the same sprite name now shows another picture
}

bool SdlPlatform::SetClipboardText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("The clipboard cannot be set: ") + SDL_GetError());
    return false;
}

}  // namespace engine
