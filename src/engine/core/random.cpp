#include "engine/core/random.h"

#include <fmt/core.h>

namespace kb {
namespace {

RandomSource game, visual;

}  // namespace

// A Weyl sequence through a 64-bit mixing function: any seed, 0 too, gives a full-period stream.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Value() { return static_cast<float>(Next() >> 40) / 16777215.0f; }

Vec3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string RandomSource::Guid() {
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffffffffffff);
}

RandomSource& GameRandom() { return game; }
RandomSource& VisualRandom() { return visual; }

void SeedRandom(std::uint64_t seed) {
    RandomSource seeder(seed);
    game = RandomSource(seeder.Next());
    visual = RandomSource(seeder.Next());
}

}  // namespace kb
