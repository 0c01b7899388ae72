/*
 * Connects an SDL window to the engine: it posts events to Input, keeps the size in Screen
 * current, paints, and paces the frames. PollEvents first obeys what the game asked of Screen,
 * then dispatches the events and measures the window. The `minimised` flag ties the rest together:
 * setting it cancels the fingers, and while it holds Present paints nothing and WaitForNextFrame
 * slows down.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "engine/core/format.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/gl/gl_surface.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/rehearsal.h"
#include "engine/render/graphics.h"
#include "engine/render/render_world.h"

namespace kb {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kShortestSide = 160;
constexpr int kMinimisedFrameRate = 10;

Key KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_DELETE, Key::Delete}};
    // A code that is not in the table becomes Key::Other, so the press is still reported.
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    return Key::Other;
}

void PostKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // Repeats of a held key pass only for the editing keys, so holding Escape or Enter acts once.
    const bool edits = key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
    if (edits || !event.repeat) Input::Get().PostKey(key);
}

void PostTouch(const SDL_TouchFingerEvent& touch) {
    // A touch pad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The low 24 bits of SDL's 64-bit id fit an int, and the added 1 keeps touches clear of the
    // mouse's id 0.
    const int id = kMouseFinger + 1 + static_cast<int>(touch.fingerId & 0xffffff);
    // SDL gives fractions of the window from the top left. On a 540 by 960 screen, (0.5, 0.25)
    // becomes (270, 720).
    const Vec2 position = Vec2(touch.x, 1 - touch.y) * Screen::Size();
    if (touch.type == SDL_FINGERDOWN) Input::Get().PostFingerDown(id, position);
    if (touch.type == SDL_FINGERMOTION) Input::Get().PostFingerMove(id, position);
    if (touch.type == SDL_FINGERUP) Input::Get().PostFingerUp(id, position);
}

bool IsSoftwareDriver(const std::string& name) {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"},
                               [&](const char* mark) { return Contains(name, mark); });
}

}  // namespace

Window::Window(const std::string& title, int width, int height)
    : surface(std::make_unique<GlSurface>(GlSurface::Kind::Window, title, width, height)),
      frameStart(Clock::now()),
      frameDue(frameStart) {
    SDL_SetWindowMinimumSize(surface->Native(), kShortestSide, kShortestSide);
    // Adaptive sync lets a late frame through. Plain sync would halve the rate of a machine that only just misses it.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(0);
    // SDL sends SDL_TEXTINPUT only while text input is on.
    SDL_StartTextInput();
    Device::hasGraphicsCard = !IsSoftwareDriver(Graphics::DescribeDriver().name);
    MeasureScreen();
}

Window::~Window() = default;

void Window::SetIcon(const Texture& icon) {
    // The surface borrows the texture's pixels. SDL makes its own copy for the icon, so the
    // surface can be freed straight after.
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(surface->Native(), image);
    SDL_FreeSurface(image);
}

void Window::PollEvents() {
    ObeyScreen();
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    MeasureScreen();
}

void Window::Dispatch(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            return DispatchWindowEvent(event);
        case SDL_MOUSEBUTTONDOWN:
            // `mouseDown` pairs presses with releases: a release whose press was cancelled in
            // between is ignored below.
            if (event.button.button != SDL_BUTTON_LEFT || mouseDown) break;
            mouseDown = true;
            return input.PostFingerDown(kMouseFinger, ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (mouseDown) input.PostFingerMove(kMouseFinger, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
            mouseDown = false;
            return input.PostFingerUp(kMouseFinger, ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL:
            return input.PostWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                   {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return PostTouch(event.tfinger);
        case SDL_KEYDOWN:
            return PostKey(event.key);
        case SDL_TEXTINPUT:
            return input.PostText(event.text.text);
    }
}

void Window::DispatchWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window once the focus is lost, which would leave a
            // finger down for good.
            return CancelFingers();
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return SetMinimised(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Measured at once and not only after the loop, since ToScreen flips later mouse
            // events of the same batch by this height.
            return MeasureScreen();
    }
}

void Window::CancelFingers() {
    mouseDown = false;
    Input::Get().PostCancelFingers();
}

void Window::SetMinimised(bool value) {
    // Several SDL events can report one restoration; OnMinimised is raised only when the state
    // really changes.
    if (minimised == value) return;
    minimised = value;
    if (minimised) CancelFingers();
    OnMinimised.Raise(minimised);
}

void Window::ObeyScreen() {
    if (obeyedNeverSleep != Screen::neverSleep) {
        obeyedNeverSleep = Screen::neverSleep;
        Screen::neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    if (obeyedOrientation == Screen::orientation) return;
    // Remembered before the shape is compared, so a request is acted on once and the user may
    // reshape the window afterwards.
    obeyedOrientation = Screen::orientation;
    const ScreenOrientation shape =
        Screen::width > Screen::height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    // Asking for Landscape at 540 by 960 gives 960 by 540. A square window counts as Portrait.
    if (obeyedOrientation != ScreenOrientation::AutoRotation && obeyedOrientation != shape) {
        SDL_SetWindowSize(surface->Native(), Screen::height, Screen::width);
    }
}

void Window::MeasureScreen() { SDL_GL_GetDrawableSize(surface->Native(), &Screen::width, &Screen::height); }

// Turns rows counted from the top into rows from the bottom and aims at the pixel's centre. With a
// height of 960, row 0 becomes 959.5 and row 959 becomes 0.5.
Vec2 Window::ToScreen(int windowX, int windowY) const { return Vec2(windowX, Screen::height - 1 - windowY) + 0.5f; }

// Paints without swapping the buffers, so this alone does not present a frame.
void Window::WarmUp() { surface->GetPainter().PaintToWindow(InterfaceRehearsal()); }

void Window::Present() {
    // With no swap there is no display sync to wait for either, so the sleep in WaitForNextFrame
    // alone sets the pace.
    if (minimised) return;
    surface->GetPainter().PaintToWindow(RenderWorld::Get().GatherScreen());
    SDL_GL_SwapWindow(surface->Native());
}

float Window::WaitForNextFrame() {
    // A target of zero or less means 60, which also keeps the division below from dividing by
    // zero. At 60 a frame lasts 16,666,666 nanoseconds, and minimised, at 10, a tenth of a second.
    const int rate = minimised ? kMinimisedFrameRate : Screen::targetFrameRate > 0 ? Screen::targetFrameRate : 60;
    // A late frame is not made up for with hurried ones.
    frameDue = std::max(frameDue + std::chrono::nanoseconds(1'000'000'000 / rate), Clock::now());
    // The due time advances from the previous due time, not from the moment of waking, so small
    // oversleeps do not add up.
    std::this_thread::sleep_until(frameDue);
    // The result is the real time from one frame's start to the next, sleep included; the first
    // call counts from the constructor.
    const Clock::time_point previous = std::exchange(frameStart, Clock::now());
    return std::chrono::duration<float>(frameStart - previous).count();
}

}  // namespace kb
