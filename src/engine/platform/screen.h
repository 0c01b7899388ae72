#pragma once

#include "engine/core/math.h"

namespace kb {

enum class ScreenOrientation { Portrait, Landscape, AutoRotation };

// The surface that the game draws on, in pixels counted from the bottom left, and what the game asks of it.
// Whoever runs the frames keeps the size up to date and obeys the requests.
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static Vec2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }

    static inline int targetFrameRate = 60;
    static inline bool neverSleep = false;
    // A desktop window swaps its sides when this changes to a shape that it does not have.
    static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;
};

}  // namespace kb
