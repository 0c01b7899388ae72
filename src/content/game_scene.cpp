/*
 * Runs the builders in order, services first and screens last, as the screens take the Interface
 * that BuildInterface returns.
 */
#include "content/game_scene.h"

#include "content/catalog_art.h"
#include "content/interface_scene.h"
#include "content/match/match.h"
#include "content/screens/screens.h"
#include "content/services_scene.h"

namespace kb {

void BuildGameScene() {
    BuildServices();
    BuildData(GameCatalogArt());
    BuildMatch();
    BuildScreens(BuildInterface());
}

}  // namespace kb
