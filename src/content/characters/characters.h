#pragma once

namespace kb {

struct CharacterData;

// Gives a catalog entry, by its id, its fighter, its entrance and victory moves, and its pictures for the shop: a
// square portrait on a clear ground, and a rounded card to lie behind it. Throws for an id that nobody has authored.
void AuthorCharacter(CharacterData& character);

}  // namespace kb
