#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class UITutorialButton;

// The screen router: keeps the screens in step with the game state.
class GameUIManager : public Component {
public:
    static inline bool TutorialIsShowing = false;
    // The hide-overlays switch; false without a router.
    static bool HideObjAds();
    // Both false until the settings record has loaded.
    static bool IsAutoUpgrade();
    static bool IsTutorial();

    // The overlays over the four power-up buttons; empty without a router.
    static Handle<UITutorialButton> BuffHealth();
    static Handle<UITutorialButton> BuffShield();
    static Handle<UITutorialButton> BuffDamage();
    static Handle<UITutorialButton> BuffWeapon();

    static void UnlockAllCharacter();
};

}  // namespace kb
