#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kb {

// The components that an engine service works on, in the order they joined. The destroyed drop out by themselves.
template <class T>
class Roll {
public:
    void Join(T& member) { members.emplace_back(member); }

    // Visits those that are active and enabled, newcomers too; an exception ends only its own visit.
    template <class Visit>
    void ForEachRunning(Visit&& visit) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            T* member = members[i].Get();
            if (member && member->IsActiveAndEnabled()) Errors::Guard(member->Name(), [&] { visit(*member); });
        }
        EraseEmpty(members);
    }

private:
    std::vector<Handle<T>> members;
};

}  // namespace kb
