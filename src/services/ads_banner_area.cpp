/*
 * Remembers a rectangle's full-size anchors and moves one edge inward by the banner's share of the
 * height. AdsManager supplies that share and the side.
 */
#include "services/ads_banner_area.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "services/ads_manager.h"

namespace kb {

void AdsBannerArea::WhenCreated() {
    if (!rectTransform) rectTransform = object.Get<RectTransform>();
    if (rectTransform) {
        anchorMin = rectTransform->AnchorMin();
        anchorMax = rectTransform->AnchorMax();
    }
    // AdsManager::UpdateArea reaches this area through the list, so registering must come before
    // the first resize.
    AdsManager::AdsBannerAreaList.push_back(this);
}

void AdsBannerArea::WhenEnabled() { AdsManager::SetArea(); }

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
    if (!rectTransform) rectTransform = object.Get<RectTransform>();
    if (!rectTransform) return Log::Error(Name() + " AdsBannerArea rectTransform NULL");
    if (bannerPos == BannerPos::BOTTOM) {
        // The offset is added to the stored anchor, not the current one, so repeated calls do not
        // shrink the area further. With 0.05, a bottom anchor of 0 becomes 0.05 each time.
        rectTransform->SetAnchors(anchorMin + Vec2(0, newAnchor), rectTransform->AnchorMax());
    } else if (bannerPos == BannerPos::TOP) {
        rectTransform->SetAnchors(rectTransform->AnchorMin(), anchorMax - Vec2(0, newAnchor));
    } else {
        rectTransform->SetAnchors(anchorMin, anchorMax);
    }
}

}  // namespace kb
