#pragma once

#include "engine/core/event.h"

namespace kb {

void CallAtEachSceneEnd(Action reset);

// Puts a static variable back to its present value whenever a scene ends, so that the next one starts clean:
//     static inline bool isBusy = false;                          // In the class.
//     static const ResetWithScene reset(Manager::isBusy, other);  // In its source file.
// Static handles and events need none of this.
struct ResetWithScene {
    template <class... T>
    explicit ResetWithScene(T&... variables) {
        (CallAtEachSceneEnd([&variable = variables, initial = variables] { variable = initial; }), ...);
    }
};

}  // namespace kb
