#pragma once

namespace kb {

class EffectManager;

// Gives the manager its eleven effects and its attack record.
void AuthorEffects(EffectManager& manager);

}  // namespace kb
