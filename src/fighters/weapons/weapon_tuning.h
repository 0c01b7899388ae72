#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "foundation/records/record.h"

namespace kb {

enum class WeaponType { Melee, Throw };

// What a weapon's row in assets/data/weapons.json may set on its `Weapon`, which holds these as its own, under the
// names that the save and the rest of the game know. As declared here they are the default row: a row gives a field
// only where it differs. Each field also has a line in the table in weapon_tuning.cpp.
struct WeaponTuning {
    float damageExtend = 1;
    int maxAttackCount = 5;
    int throwCountMax = 2;
    float flightSpeed = 10;
    float rotationSpeed = 1080;
    Vec3 ThrowOffset{0, 1.1f, 0.4f};
};

// One line of the table of tuning fields.
struct TuningField {
    enum class Kinds { Melee, Thrown, Both };
    // The lowest value that it takes.
    struct Least {
        float value;
        bool excluded;
    };
    using Member = std::variant<float WeaponTuning::*, int WeaponTuning::*, Vec3 WeaponTuning::*>;

    std::string_view name;
    std::string_view unit;
    Kinds kinds;
    std::optional<Least> least;
    Member member;

    bool IsUsedBy(WeaponType type) const;
    // Whether the field's value in these meets its least.
    bool Holds(const WeaponTuning& values) const;
    // What a refusal says the value should be: "a whole number, 1 or more (swings in a row ...)".
    std::string Expected() const;
};

std::span<const TuningField> WeaponTuningFields();

using TuningRefusal = std::function<void(std::string_view field, std::string_view problem)>;

// A weapon's row as the catalog file gives it: the fields of the table that it names.
class WeaponTuningRow {
public:
    WeaponTuningRow();

    bool Gives(std::string_view field) const;
    // The default row, with what this row gives over it.
    WeaponTuning Values() const;
    // Refuses each field that a weapon of this kind has no use for, or whose value it cannot take.
    void Check(WeaponType type, const TuningRefusal& refuse) const;

    void ListMembers(Members& members);

private:
    bool Gives(std::size_t field) const;
    bool IsWellFormed(std::size_t field) const;

    // A field that the row does not give holds NaN, the least int, or no numbers.
    using Slot = std::variant<float, int, std::vector<float>>;
    std::vector<Slot> slots;  // In the order of the table.
};

}  // namespace kb
