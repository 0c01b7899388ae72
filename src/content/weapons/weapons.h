#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"

namespace kb {

struct Sprite;
class WeaponDatas;
enum class WeaponType;

// The modelled weapons of a kind.
std::vector<std::string> WeaponIds(WeaponType type);
// The same template on every call. Throws for an unknown id. A copy is tuned by the weapon catalog's row.
const Template& WeaponTemplate(const std::string& id);
std::vector<Template> WeaponTemplates(WeaponType type);
std::shared_ptr<Sprite> WeaponPicture(const std::string& id);

// Both stand on their origin.
const Template& HealthItemTemplate();
// For building into a ground; it hands out one weapon each match.
Template WeaponCrateTemplate(const std::string& weaponId);

// Throws, naming the file and the field, unless each modelled weapon has a row that gives what its template sets.
void CheckWeaponRows(const WeaponDatas& catalog, std::string_view file);

}  // namespace kb
