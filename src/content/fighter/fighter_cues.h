#pragma once

namespace kb {

class CharacterControl;
class SceneObject;

// What helps the eye follow a brawl: the model blinks when hurt, and the player has a ring, an arrow, and a body that
// shows through whatever hides it.
void AddFighterCues(CharacterControl& fighter, SceneObject& model);

}  // namespace kb
