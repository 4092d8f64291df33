/*
 * Opens a window, hidden for offscreen use, with an OpenGL ES 3.0 context through SDL, and reports
 * failure as a DisplayError. The constructor's order matters: hints come before video starts, and
 * the context's attributes before the window and context that are made from them. Native owns
 * whatever exists so far and takes it down in reverse, so a throw halfway leaves nothing open. The
 * other methods work on that window.
 */
#include "engine/render/display.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <string_view>

#include "engine/render/gl.h"

#if __has_feature(address_sanitizer)
// Keeps the graphics drivers loaded to the end, or the leak check could not tell their memory from ours.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;
constexpr const char* kOffscreenDriver = "offscreen";

// Call it straight after the SDL call that failed, because SDL_GetError tells of the latest error.
[[noreturn]] void Fail(std::string_view problem) {
    throw DisplayError(fmt::format("{} ({}).", problem, SDL_GetError()));
}

// Without a screen SDL falls back on drivers that show nothing, and the game would run unseen.
bool FellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool blind = driver == kOffscreenDriver || driver == "dummy" || driver == "evdev";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // SDL takes an empty one as no choice at all
    // A blind driver is a fallback only if nobody asked for it. StartVideo sets this hint for
    // offscreen use, so that case passes.
    return blind && (asked == nullptr || *asked == '\0');
}

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the world is drawn into framebuffers that have their own
}

Uint32 WindowFlags(const DisplayOptions& options) {
    if (options.offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return options.fullScreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

struct Display::Native {
    // SDL counts the starts of a subsystem, so only a start that worked may be matched by a quit.
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Native() {
        // Comes first, so that handles which outlive the context do not call GL to delete their
        // objects once it is gone.
        gl::Handle::ForgetAll();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void StartVideo(bool offscreen) {
        if (offscreen) {
            // This priority beats a driver that is named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody reads the quit event that SDL makes of a signal
        }
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoStarted) Fail("There is no display to open a window on");
        if (FellBackOnBlindDriver()) throw DisplayError("There is no display to open a window on.");
    }

    // The drawable size, not the window size: a window 1280 units wide may have 2560 pixels.
    glm::ivec2 SizeInPixels() const {
        glm::ivec2 size(0);
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return size;
    }
};

Display::Display(const DisplayOptions& options) : native_(std::make_unique<Native>()) {
    native_->StartVideo(options.offscreen);
    RequestContext();
    native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, WindowFlags(options));
    if (!native_->window) Fail("No window with OpenGL ES 3.0 could be opened");
    native_->context = SDL_GL_CreateContext(native_->window);
    if (!native_->context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    // A hidden window needs neither a smallest size nor a wait for the screen's refresh.
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(native_->window, kMinWidth, kMinHeight);
    // The result is ignored, so a driver that cannot wait for the refresh does not stop the game
    // from starting.
    SDL_GL_SetSwapInterval(1);
}

Display::~Display() = default;

int Display::Width() const {
    return native_->SizeInPixels().x;
}

int Display::Height() const {
    return native_->SizeInPixels().y;
}

Vec2 Display::PixelsPerWindowUnit() const {
    glm::ivec2 units(1);
    SDL_GetWindowSize(native_->window, &units.x, &units.y);
    // A window of 1280 by 720 units with 2560 by 1440 pixels gives (2, 2). The floor of 1 prevents
    // a division by zero.
    return Vec2(native_->SizeInPixels()) / Vec2(glm::max(units, 1));
}

bool Display::IsFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit too, so both kinds of full screen count.
    return (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Display::ToggleFullScreen() {
    SDL_SetWindowFullscreen(native_->window, IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::EnterFullScreen(glm::ivec2 pixels) {
    // Pixel format and refresh rate stay 0, which leaves their choice to SDL.
    const SDL_DisplayMode mode{.w = pixels.x, .h = pixels.y};
    SDL_SetWindowDisplayMode(native_->window, &mode);
    SDL_SetWindowFullscreen(native_->window, SDL_WINDOW_FULLSCREEN);
}

void Display::SetIcon(const Bitmap& icon) {
    auto* pixels = const_cast<Pixel*>(icon.Pixels().data());  // SDL only reads them
    const int pitch = icon.Width() * static_cast<int>(sizeof(Pixel));
    // The surface borrows the bitmap's pixels, so freeing it leaves them alone. SDL keeps its own
    // copy for the icon, which need not outlive this call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.Width(), icon.Height(), 32, pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(native_->window, surface);
    SDL_FreeSurface(surface);
}

Bitmap Display::Capture() const {
    // ReadPixels takes from whichever framebuffer is bound. After Present the contents of the back
    // buffer are undefined, so capture before it.
    gl::Framebuffer::BindScreen(Width(), Height());
    Bitmap frame = gl::ReadPixels(Width(), Height());
    // Drawing can leave any alpha behind, which would show as holes in the picture.
    for (Pixel& pixel : frame.Pixels()) pixel.a = 255;
    return frame;
}

void Display::Present() {
    SDL_GL_SwapWindow(native_->window);
}

}  // namespace engine
