#pragma once

namespace kb {

class CharacterControl;
class SceneObject;

// What helps the eye follow a brawl: the model blinks when hurt, and the player stands in a ring.
void AddFighterCues(CharacterControl& fighter, SceneObject& model);

}  // namespace kb
