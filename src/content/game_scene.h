#pragma once

namespace kb {

// Authors the game's one scene. Run it inside Scene::Build.
void BuildGameScene();

}  // namespace kb
