#pragma once

namespace kb {

class GameUIManager;
class RectTransform;

// The popups that come up by themselves, over whatever else is open.
void BuildRewardPopup(RectTransform& parent, GameUIManager& router);
void BuildRatingPopup(RectTransform& parent, GameUIManager& router);
void BuildNewUnlockBanner(RectTransform& parent);

}  // namespace kb
