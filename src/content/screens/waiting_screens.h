#pragma once

namespace kb {

class RectTransform;
class UIAnimation;

// The two screens that cover everything while the game gets ready.
UIAnimation& BuildSplash(RectTransform& parent);
void BuildLoadingScreen(RectTransform& parent);

}  // namespace kb
