#pragma once

#include <functional>

namespace kb {

class DataManager;
class QualityManager;
struct CharacterData;
struct ThemeData;
struct WeaponData;

// The catalogs under assets/data/ hold ids, names and prices. These give each item, by its id, what is authored in
// code.
struct CatalogArt {
    std::function<void(CharacterData&)> character;  // `main`, `background`, `gameObject` and `anims`.
    std::function<void(WeaponData&)> weapon;        // `main` and `gameObject`.
    std::function<void(ThemeData&)> theme;          // `main` and `planePrefab`; its weapons follow from their ids.
};

struct DataScene {
    DataManager& data;
    // The settings screen gives it its slider and status text.
    QualityManager& quality;
};

// The game state, the data manager, the file loaders, the pool, the language and the quality level.
// A mistake in the authored data throws, naming the file and the field.
DataScene BuildData(const CatalogArt& art = {});

}  // namespace kb
