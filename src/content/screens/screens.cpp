#include "content/screens/screens.h"

#include "audio/load_game_content.h"
#include "content/interface_scene.h"
#include "content/screens/gift_popups.h"
#include "content/screens/home_screens.h"
#include "content/screens/match_screens.h"
#include "content/screens/waiting_screens.h"
#include "screens/game_ui_manager.h"
#include "ui/ui_animation.h"

namespace kb {

void BuildScreens(const Interface& interface) {
    // On the canvas itself, so that the router has the back key before any screen has acted on it.
    auto& router = interface.root.object.Add<GameUIManager>();
    SceneObject::Create("LoadGameContent").Add<LoadGameContent>();

    // From the back to the front.
    BuildHomeScreens(interface, router);
    BuildMatchScreens(interface, router);
    BuildNewUnlockBanner(interface.screens);
    BuildLoadingScreen(interface.screens);
    router.splashScreen = BuildSplash(interface.screens);
    BuildRewardPopup(interface.popups, router);
    BuildRatingPopup(interface.popups, router);
}

}  // namespace kb
