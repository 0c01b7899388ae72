#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"

namespace kb {

struct Sprite;
enum class WeaponType;

// Melee: "bat", "pan", "mallet", "guitar". Throwable: "bottle", "brick", "pin", "melon".
std::vector<std::string> WeaponIds(WeaponType type);
// The same template on every call. Throws for an unknown id.
const Template& WeaponTemplate(const std::string& id);
std::vector<Template> WeaponTemplates(WeaponType type);
std::shared_ptr<Sprite> WeaponPicture(const std::string& id);

// Both stand on their origin.
const Template& HealthItemTemplate();
// For building into a ground; it hands out one weapon each match.
Template WeaponCrateTemplate(const std::string& weaponId);

}  // namespace kb
