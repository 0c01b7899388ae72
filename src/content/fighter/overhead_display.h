#pragma once

namespace kb {

class HUDPlayer;
class SceneObject;

// Builds the name, flag, stars and bars that float above a fighter.
HUDPlayer& BuildOverheadDisplay(SceneObject& fighterRoot);

}  // namespace kb
