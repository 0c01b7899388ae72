#pragma once

namespace kb {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

}  // namespace kb
