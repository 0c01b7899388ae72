#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kb {

// Keeps the scene's started routines and resumes each when its wait is over, in the order they were started.
class RoutineScheduler {
public:
    enum class Moment { Frame, EndOfFrame, PhysicsStep };

    RoutineHandle Start(Component& host, Routine routine);
    void ResumeDue(Moment moment);

private:
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace kb
