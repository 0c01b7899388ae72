#pragma once

#include "content/look/look.h"
#include "content/screens/banner_room.h"
#include "engine/core/scene.h"

// The pieces that BuildHomeScreens puts together.
namespace kb {

class GameUIManager;
class PopupCharacter;
class PopupFlag;
class PopupInApp;
class PopupTheme;
class UpdateUIManager;

// On a wide screen the main buttons and the level card share the lower row, each this far from its middle: half
// of their common width of 672 and half of the gap between them.
inline constexpr float kWideHomeSide = 352;

// The scene's one T. Its `instance` is not set until the scene has been built.
template <class T>
T& InScene() {
    return *Handle<T>(Scene::Current().Find<T>());
}

// A panel's controls work only while it is at rest, so that one press cannot start two journeys.
void UsableOnlyAtRest(UIAnimation& panel);

RectTransform& BuildStagePath(RectTransform& parent);
// The leaderboard button goes on the header's rail.
UpdateUIManager& BuildLevelUp(RectTransform& home, RectTransform& rail);
void BuildCoinCounter(RectTransform& parent);
PopupFlag& BuildFlagPicker(RectTransform& popups);

PopupCharacter& BuildCharacterShop(RectTransform& popups);
PopupTheme& BuildThemeShop(RectTransform& popups);
PopupInApp& BuildCoinOffer(RectTransform& popups);

struct SettingsPopup {
    UIAnimation& anim;
    // Hides the way into debug mode.
    Button& version;
};
SettingsPopup BuildSettings(RectTransform& popups);
void BuildDebugConsole(RectTransform& overlays, Button& hiddenButton, GameUIManager& router);

}  // namespace kb
