#pragma once

namespace kb {

class CharacterControl;
class SceneObject;

// What helps the eye follow a brawl: the model blinks when hurt, and the player has a ring and an arrow.
void AddFighterCues(CharacterControl& fighter, SceneObject& model);

}  // namespace kb
