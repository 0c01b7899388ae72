#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace kb {

// Discards standard error while it exists. Display and sound drivers chatter there as they probe for devices.
class QuietStderr {
public:
    QuietStderr() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0) return;
        saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = -1;
};

}  // namespace kb
