#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace kb {

class Painter;

// An OpenGL ES 3 context with the window that it draws in, and all that lives in it. One exists at a time.
class GlSurface {
public:
    enum class Kind { Window, Offscreen };

    // With no size, it is 9:16 and suits the display. Throws std::runtime_error with one plain line.
    GlSurface(Kind kind, const std::string& title, int width, int height);
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    static bool Exists();
    // The window's; without one, an offscreen surface that is opened now and kept.
    static GlSurface& Current();

    SDL_Window* Native() const { return window; }
    Painter& GetPainter() { return *painter; }

private:
    void Open(Kind kind, const std::string& title, int width, int height);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Painter> painter;
};

}  // namespace kb
