#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/screen.h"

union SDL_Event;

namespace kb {

class GlSurface;
class Texture;

// The game's resizable window. A run without one needs nothing from here: Graphics then draws off screen.
//     while (!window.IsCloseRequested()) {
//         window.PollEvents();
//         scene.RunFrame(seconds);
//         window.Present();
//         seconds = window.WaitForNextFrame();
//     }
class Window {
public:
    // Without a size it is 9:16 and as tall as suits the display. Sets Screen's size. Throws std::runtime_error with
    // one plain line when there is no display or no OpenGL ES 3. Installs no signal handlers.
    explicit Window(const std::string& title, int width = 0, int height = 0);
    ~Window();

    void SetIcon(const Texture& icon);

    // Posts what the user did to the current scene's Input, brings Screen up to date and obeys its requests.
    void PollEvents();
    bool IsCloseRequested() const { return closeRequested; }
    bool IsMinimised() const { return minimised; }
    // Raised from PollEvents: true on minimising, false on restoring.
    Event<bool> OnMinimised;

    // Draws the current scene and shows it; nothing while minimised.
    void Present();
    // Has the driver compile what the first frame will need. It shows nothing and leaves the scene alone.
    void WarmUp();
    // Sleeps out the rest of the frame at Screen::targetFrameRate, and returns the real seconds since it last returned.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    void Dispatch(const SDL_Event& event);
    void DispatchWindowEvent(const SDL_Event& event);
    void CancelFingers();
    void SetMinimised(bool value);
    void ObeyScreen();
    void MeasureScreen();
    Vec2 ToScreen(int windowX, int windowY) const;

    std::unique_ptr<GlSurface> surface;
    Clock::time_point frameStart, frameDue;
    ScreenOrientation obeyedOrientation = ScreenOrientation::AutoRotation;
    std::optional<bool> obeyedNeverSleep;
    bool mouseDown = false;
    bool minimised = false;
    bool closeRequested = false;
};

}  // namespace kb
