/*
 * Looks up enumeration names and record members by linear search, and moves enumeration values in
 * and out as plain ints.
 */
#include "foundation/records/record.h"

#include <cstring>

namespace kb {

std::string EnumInfo::NameOf(int number) const {
    for (const Value& value : values) {
        if (value.number == number) return std::string(value.name);
    }
    return std::to_string(number);
}

int ValueRef::EnumNumber() const {
    int number = 0;
    // Only the address is known here, not the enumeration's type; MakeType asserts that it is as
    // large as an int.
    std::memcpy(&number, address, sizeof number);
    return number;
}

void ValueRef::SetEnumNumber(int number) const { std::memcpy(address, &number, sizeof number); }

const Members::Member* Members::Find(std::string_view name) const {
    for (const Member& member : all) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

}  // namespace kb
