/*
 * Hands the catalog three functions that fill in an entry's art by its id: AuthorCharacter for
 * characters, and lambdas that look up the template and picture of a weapon or theme.
 */
#include "content/catalog_art.h"

#include "content/arenas/arenas.h"
#include "content/characters/characters.h"
#include "content/weapons/weapons.h"
#include "data/catalogs.h"

namespace kb {

CatalogArt GameCatalogArt() {
    CatalogArt art;
    art.character = AuthorCharacter;
    art.weapon = [](WeaponData& weapon) {
        weapon.gameObject = WeaponTemplate(weapon.id);
        weapon.main = WeaponPicture(weapon.id);
    };
    art.theme = [](ThemeData& theme) {
        const ThemeArt arena = ThemeArtOf(theme.id);
        theme.planePrefab = arena.ground;
        theme.main = arena.picture;
    };
    return art;
}

}  // namespace kb
