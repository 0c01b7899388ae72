/*
 * Tells whether two records name the same fighter and carries match progress between them; Copy
 * also overwrites index, one of the three values EqualTo compares.
 */
#include "match/rivals/fake_user_data.h"

namespace kb {

bool FakeUserData::EqualTo(const FakeUserData& other) const {
    return name == other.name && countryCode() == other.countryCode() && index == other.index;
}

FakeUserData& FakeUserData::Copy(const std::shared_ptr<FakeUserData>& other) {
    if (!other) return *this;
    rank = other->rank;
    index = other->index;
    star = other->star;
    kill = other->kill;
    level = other->level;
    deadAtTime = other->deadAtTime;
    return *this;
}

}  // namespace kb
