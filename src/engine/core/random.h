#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace kb {

// A seeded generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    // In [min, max); min when the range is empty.
    int Range(int min, int max);
    // In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // In [0, 1].
    float Value();
    Vec3 OnUnitSphere();
    // A 128-bit identifier in the usual 8-4-4-4-12 form.
    std::string Guid();

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }
    // Throws for an empty list.
    template <class List>
    auto& Pick(List& items) {
        return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
    }

private:
    std::uint64_t state;
};

// Whatever can change the course of the game draws from the first; what is only seen or heard, from the second.
RandomSource& GameRandom();
RandomSource& VisualRandom();
void SeedRandom(std::uint64_t seed);

}  // namespace kb
