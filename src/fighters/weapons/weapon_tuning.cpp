/*
 * Turns one weapon's catalog row into a WeaponTuning and reports the fields that cannot stand. A
 * constant table ties each field's name to a member pointer, a unit, the kinds of weapon that use
 * it and a lowest value, and a row keeps one slot per table line at the same index. Visit picks
 * the slot type from the member's type, so filling, testing and copying a value share one
 * dispatch. ListMembers hands the slots out by name to be filled; until then a row gives nothing
 * and Values returns the defaults.
 */
#include "fighters/weapons/weapon_tuning.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace kb {
namespace {

using Kinds = TuningField::Kinds;

// The bound itself is allowed here and refused by Above: AtLeast(1) takes 1, while Above(0)
// refuses 0 but takes 0.1.
constexpr TuningField::Least AtLeast(float value) { return {value, false}; }
constexpr TuningField::Least Above(float value) { return {value, true}; }
constexpr std::nullopt_t kAnyValue = std::nullopt;

// A new field is a line here and a member of WeaponTuning; a row of the catalog gives it only where it differs.
constexpr TuningField kFields[] = {
    {"damageExtend", "times the damage of a bare-handed blow", Kinds::Both, AtLeast(0), &WeaponTuning::damageExtend},
    {"maxAttackCount", "swings in a row that ready its special attack", Kinds::Melee, AtLeast(1),
     &WeaponTuning::maxAttackCount},
    {"throwCountMax", "hits that it survives; the next hit breaks it", Kinds::Thrown, AtLeast(0),
     &WeaponTuning::throwCountMax},
    {"flightSpeed", "metres a second", Kinds::Thrown, Above(0), &WeaponTuning::flightSpeed},
    {"rotationSpeed", "degrees a second, end over end", Kinds::Thrown, kAnyValue, &WeaponTuning::rotationSpeed},
    {"ThrowOffset", "metres from the thrower's feet: [not used, up, ahead]", Kinds::Thrown, kAnyValue,
     &WeaponTuning::ThrowOffset},
};

// What a row holds for a member of each type, what it holds when the row gives nothing, and what a value must look
// like.
template <class T>
struct SlotOf {
    using Type = T;
    static constexpr const char* kWhat = std::is_integral_v<T> ? "a whole number" : "a number";
    // The mark of a field that was not given. NaN is unequal even to itself, so IsSet has to ask
    // isnan for a float. An int has no NaN, so its lowest value is given up for the mark: a row
    // holding exactly that number counts as silent.
    static constexpr T kUnset =
        std::is_integral_v<T> ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::quiet_NaN();
    static bool IsSet(T value) { return std::is_integral_v<T> ? value != kUnset : !std::isnan(value); }
    static bool IsWellFormed(T) { return true; }
    static T Value(T value) { return value; }
};

// A vector is kept as a plain list so that a wrong count can still be seen and refused: [1, 2] is
// set but not well formed. An empty list counts as not given.
template <>
struct SlotOf<Vec3> {
    using Type = std::vector<float>;
    static constexpr const char* kWhat = "three numbers";
    static inline const Type kUnset;
    static bool IsSet(const Type& value) { return !value.empty(); }
    static bool IsWellFormed(const Type& value) { return value.size() == 3; }
    // The size test keeps a short list from being read past its end, so Values can run on a row
    // that Check has yet to refuse.
    static Vec3 Value(const Type& value) { return IsWellFormed(value) ? Vec3{value[0], value[1], value[2]} : Vec3{}; }
};

// Calls `use` with the field's member, a SlotOf for its type, and the row's slot for it if one is given.
template <class Use, class... Slot>
auto Visit(const TuningField& field, Use use, Slot&... slot) {
    // The slot is optional: without one, `use` gets only the member and its SlotOf. With one,
    // std::get throws unless the slot holds the type that belongs to the member.
    return std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(WeaponTuning{}.*member)>;
            return use(member, SlotOf<Value>(), std::get<typename SlotOf<Value>::Type>(slot)...);
        },
        field.member);
}

}  // namespace

bool TuningField::IsUsedBy(WeaponType type) const {
    // The two comparisons must agree: a Thrown field on a thrown weapon is true == true, a Melee
    // field on a melee weapon false == false, and a mixed pair fails.
    return kinds == Kinds::Both || (kinds == Kinds::Thrown) == (type == WeaponType::Throw);
}

bool TuningField::Holds(const WeaponTuning& values) const {
    return Visit(*this, [&](auto member, auto) {
        if constexpr (std::is_same_v<decltype(member), Vec3 WeaponTuning::*>) {
            // Vectors have no order to compare, so a least on such a field would have no effect.
            return true;
        } else {
            const float value = static_cast<float>(values.*member);
            return !least || (least->excluded ? value > least->value : value >= least->value);
        }
    });
}

std::string TuningField::Expected() const {
    const char* what = Visit(*this, [](auto, auto type) { return type.kWhat; });
    // For flightSpeed the whole text is "expected a number above 0 (metres a second)"; a field
    // without a least gets no bound at all.
    const std::string bound = !least            ? ""
                              : least->excluded ? fmt::format(" above {}", least->value)
                                                : fmt::format(", {} or more", least->value);
    return fmt::format("expected {}{} ({})", what, bound, unit);
}

std::span<const TuningField> WeaponTuningFields() { return kFields; }

WeaponTuningRow::WeaponTuningRow() {
    for (const TuningField& field : kFields) {
        // The type of kUnset settles which alternative the slot holds, and Visit relies on that
        // for the life of the row.
        Visit(field, [&](auto, auto type) { slots.emplace_back(type.kUnset); });
    }
}

bool WeaponTuningRow::Gives(std::string_view name) const {
    const auto field = std::ranges::find(kFields, name, &TuningField::name);
    // A name that is not in the table is simply not given. The distance from the table's start
    // serves as the slot's index.
    return field != std::end(kFields) && Gives(field - std::begin(kFields));
}

bool WeaponTuningRow::Gives(std::size_t field) const {
    return Visit(
        kFields[field], [](auto, auto type, const auto& slot) { return type.IsSet(slot); }, slots[field]);
}

bool WeaponTuningRow::IsWellFormed(std::size_t field) const {
    return Visit(
        kFields[field], [](auto, auto type, const auto& slot) { return type.IsWellFormed(slot); }, slots[field]);
}

WeaponTuning WeaponTuningRow::Values() const {
    WeaponTuning values;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Visit(
            kFields[i],
            [&](auto member, auto type, const auto& slot) {
                // A silent slot leaves the default alone: a row with only flightSpeed 15 keeps
                // rotationSpeed at 1080.
                if (type.IsSet(slot)) values.*member = type.Value(slot);
            },
            slots[i]);
    }
    return values;
}

void WeaponTuningRow::Check(WeaponType type, const TuningRefusal& refuse) const {
    const WeaponTuning values = Values();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const TuningField& field = kFields[i];
        // Only what the row itself gives is judged; defaults are not.
        if (!Gives(i)) continue;
        if (!field.IsUsedBy(type)) {
            refuse(field.name, type == WeaponType::Throw ? "a weapon that is thrown has no use for it"
                                                         : "a melee weapon has no use for it");
        } else if (!IsWellFormed(i) || !field.Holds(values)) {
            // Use is tested first, so a field is refused at most once. Holds accepts any vector,
            // which leaves the count of numbers to IsWellFormed.
            refuse(field.name, field.Expected());
        }
    }
}

void WeaponTuningRow::ListMembers(Members& members) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        std::visit([&](auto& slot) { members.Add(kFields[i].name, slot); }, slots[i]);
    }
}

}  // namespace kb
