/*
 * Declares the call that builds the result screen under `screens` and returns its UIGameOver.
 */
#pragma once

namespace kb {

class RectTransform;
class UIGameOver;

UIGameOver& BuildResultScreen(RectTransform& screens);

}  // namespace kb
