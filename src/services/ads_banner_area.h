#pragma once

#include "engine/core/scene_object.h"
#include "services/ad_types.h"

namespace kb {

class RectTransform;

// A stretched rectangle that shrinks to make room for the banner.
class AdsBannerArea : public Component {
public:
    Handle<RectTransform> rectTransform;
    // The anchors at full size.
    Vec2 anchorMin;
    Vec2 anchorMax;

    // `newAnchor` is the banner's height as a fraction of the reference rectangle's.
    void SetArea(float newAnchor, BannerPos bannerPos);

    void WhenCreated() override;
    void WhenEnabled() override;
};

}  // namespace kb
