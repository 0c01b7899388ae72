#pragma once

#include "content/look/look.h"

namespace kb {

// The house banner lies over this much of the screen's foot.
inline constexpr float kBannerRoom = 68;
inline constexpr float kAboveBanner = kBannerRoom + look::kGap;

}  // namespace kb
