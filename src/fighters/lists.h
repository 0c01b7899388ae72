#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace kb {

// The fighters' sensor and target lists are short, ordered, and hold nothing twice.
template <class T>
bool IsListed(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void ListOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (!IsListed(list, item)) list.push_back(item);
}

// Removes the first occurrence.
template <class T>
void Unlist(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

}  // namespace kb
