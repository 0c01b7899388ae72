#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace kb {

// For each layer, a bit for every layer that it meets.
using LayerMatrix = std::array<std::uint32_t, 32>;

// Knows which colliders are inside which triggers, and tells their objects when that changes.
// Only layers that can meet a trigger are ever looked at.
class TriggerPairs {
public:
    void Regroup(const std::vector<std::unique_ptr<ColliderRecord>>& colliders, const LayerMatrix& meets);
    void Update();
    // Sends the exits of colliders that were disabled, reparented or moved to another layer.
    void ReleaseDetached();

private:
    struct Side {
        ColliderRecord* record;
        Handle<Collider> collider;
        std::uint32_t detachments;

        bool IsDetached() const;
    };
    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> ids;
        Side first, second;
    };

    void Test(ColliderRecord& a, ColliderRecord& b);
    static void Tell(const Pair& pair, void (Component::*hook)(Collider&));

    std::array<std::vector<ColliderRecord*>, 32> byLayer;
    std::vector<std::pair<int, int>> layerPairs;
    std::vector<ColliderRecord*> watched;
    std::vector<Pair> pairs, found;  // In order of ids.
};

}  // namespace kb
