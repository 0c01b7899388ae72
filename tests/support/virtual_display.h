#pragma once

#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/platform/screen.h"

namespace kb {

// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        const std::string reply = std::to_string(ends[1]);
        server = fork();
        if (server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", reply.c_str(), "-screen", "0", "800x800x24", "-noreset", nullptr);
            _exit(1);
        }
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (name == ":") throw std::runtime_error("Xvfb did not start");
        for (const char* rival : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(rival);
        setenv("DISPLAY", name.c_str(), 1);
        // With no session bus, the window library's bus client forks to start one, and a child forked while another
        // thread holds the sanitizers' allocator waits for it for ever.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        if (server <= 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    // Runs xdotool's commands on the game's window.
    static void Do(const std::string& actions) {
        if (std::system(("xdotool search --name Knockabout " + actions).c_str()) != 0)
            throw std::runtime_error(actions);
    }
    static std::string PointAt(Vec2 place) {
        return fmt::format("mousemove --window %1 {} {} ", RoundToInt(place.x), Screen::height - RoundToInt(place.y));
    }

private:
    pid_t server;
};

}  // namespace kb
