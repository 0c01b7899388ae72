#include "engine/render/gl/gl_surface.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/platform/quiet_stderr.h"
#include "engine/render/gl/painter.h"

namespace kb {
namespace {

GlSurface* current = nullptr;
// Never freed at exit: by then the graphics driver may have taken itself apart.
GlSurface* offscreen = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    const std::string reason = SDL_GetError();
    throw std::runtime_error(what + " (" + reason.substr(0, reason.find('\n')) + ")");
}

void StartVideo(GlSurface::Kind kind) {
    const bool hidden = kind == GlSurface::Kind::Offscreen;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Left to itself, SDL would fall back to a window that nobody can see.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const char* drivers = hidden ? "offscreen" : chosen && *chosen ? chosen : "x11,wayland";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(hidden ? "cannot draw off screen" : "no display is available");
}

int ComfortableHeight() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 960;
    return std::clamp(usable.h * 9 / 10, 480, 1280) / 16 * 16;
}

}  // namespace

GlSurface::GlSurface(Kind kind, const std::string& title, int width, int height) {
    delete std::exchange(offscreen, nullptr);
    if (current) throw std::logic_error("There is a window already");
    try {
        Open(kind, title, width, height);
    } catch (...) {
        Close();
        throw;
    }
    current = this;
}

GlSurface::~GlSurface() {
    Close();
    current = nullptr;
}

bool GlSurface::Exists() { return current != nullptr; }

GlSurface& GlSurface::Current() {
    if (!current) offscreen = new GlSurface(Kind::Offscreen, "", 16, 16);
    return *current;
}

void GlSurface::Open(Kind kind, const std::string& title, int width, int height) {
    const QuietStderr quiet;
    StartVideo(kind);
    if (width <= 0 || height <= 0) {
        height = ComfortableHeight();
        width = height * 9 / 16;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | (kind == Kind::Window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    // With depth and stencil of its own, a window can take the scene straight; a window without them is still usable,
    // the scene being copied over.
    bool withDepth = kind == Kind::Window;
    for (;; withDepth = false) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, withDepth ? 24 : 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, withDepth ? 8 : 0);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (window) context = SDL_GL_CreateContext(window);
        if (context || !withDepth) break;
        if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    }
    if (!context) Fail("OpenGL ES 3 is not available");
    // A context is made only with at least what was asked of it. Asking the driver instead would take more than a
    // megabyte of its code into memory, for one answer.
    painter = std::make_unique<Painter>(withDepth);
}

void GlSurface::Close() {
    painter.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace kb
