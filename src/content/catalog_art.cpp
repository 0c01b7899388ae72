#include "content/catalog_art.h"

#include "content/arenas/arenas.h"
#include "content/fighter/fighter.h"
#include "content/weapons/weapons.h"
#include "data/catalogs.h"

namespace kb {

CatalogArt GameCatalogArt() {
    CatalogArt art;
    art.character = [](CharacterData& character) { character.gameObject = FighterTemplate(character.name); };
    art.weapon = [](WeaponData& weapon) { weapon.gameObject = WeaponTemplate(weapon.id); };
    art.theme = [](ThemeData& theme) { theme.planePrefab = ArenaOf(theme.id); };
    return art;
}

}  // namespace kb
