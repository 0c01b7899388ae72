/*
 * Works out which colliders overlap which triggers and reports only the differences. Regroup
 * narrows the search to pairs of layers that meet and hold a trigger; Update then builds a fresh
 * sorted list, compares it with the last one and sends exits before entries. Pairs in which
 * neither side has moved keep their last answer without a new test.
 */
#include "engine/physics/world/trigger_pairs.h"

#include "engine/physics/world/collider_record.h"

namespace kb {

// The handle comes first, since the record is erased once its collider is destroyed. The count was
// copied when the pair was found, so a detachment shows even if the collider is back by now.
bool TriggerPairs::Side::IsDetached() const { return !collider || record->detachments != detachments; }

void TriggerPairs::Regroup(const std::vector<std::unique_ptr<ColliderRecord>>& colliders, const LayerMatrix& meets) {
    std::uint32_t withTriggers = 0, watchedLayers = 0;
    for (auto& group : byLayer) group.clear();
    for (const auto& record : colliders) {
        if (!record->present) continue;
        byLayer[record->layer].push_back(record.get());
        if (record->trigger) withTriggers |= 1u << record->layer;
    }
    layerPairs.clear();
    for (int a = 0; a < 32; ++a) {
        for (int b = a; b < 32 && !byLayer[a].empty(); ++b) {
            const std::uint32_t both = 1u << a | 1u << b;
            if (byLayer[b].empty() || !(meets[a] >> b & 1) || !(withTriggers & both)) continue;
            layerPairs.emplace_back(a, b);
            watchedLayers |= both;
        }
    }
    watched.clear();
    for (const auto& record : colliders) {
        if (record->present && watchedLayers >> record->layer & 1) watched.push_back(record.get());
    }
}

void TriggerPairs::Update() {
    for (ColliderRecord* record : watched) record->Place();
    found.clear();
    for (const auto& [a, b] : layerPairs) {
        const auto &these = byLayer[a], &those = byLayer[b];
        for (std::size_t i = 0; i < these.size(); ++i) {
            for (std::size_t k = a == b ? i + 1 : 0; k < those.size(); ++k) {
                if (these[i]->BoundsTouch(*those[k])) Test(*these[i], *those[k]);
            }
        }
    }
    // A collider can be in several pairs, so its flag stays up until all of them are tested.
    for (ColliderRecord* record : watched) record->movedSinceTriggers = false;
    std::ranges::sort(found, {}, &Pair::ids);

    std::vector<Pair> left, entered;
    std::ranges::set_difference(pairs, found, std::back_inserter(left), {}, &Pair::ids, &Pair::ids);
    std::ranges::set_difference(found, pairs, std::back_inserter(entered), {}, &Pair::ids, &Pair::ids);
    pairs.swap(found);
    for (const Pair& pair : left) Tell(pair, &Component::WhenTriggerLeft);
    for (const Pair& pair : entered) {
        // A hook may just have switched one of the two off: then they never met.
        if (pair.first.IsDetached() || pair.second.IsDetached()) {
            // No entry was sent, so the pair is forgotten lest an exit follow later.
            std::erase_if(pairs, [&](const Pair& listed) { return listed.ids == pair.ids; });
        } else {
            Tell(pair, &Component::WhenTriggerEntered);
        }
    }
}

void TriggerPairs::Test(ColliderRecord& a, ColliderRecord& b) {
    // One order of ids makes a pair the same whichever way it comes: 9 with 4 is also {4, 9}.
    if (a.id > b.id) return Test(b, a);
    if (!(a.trigger || b.trigger) || (a.body && a.body == b.body)) return;
    if (&a.collider->object == &b.collider->object) return;
    const std::pair ids{a.id, b.id};
    const bool moved = a.movedSinceTriggers || b.movedSinceTriggers;
    // If neither has moved, the last answer still holds. Update swaps `pairs` only after every
    // test, so it is still the earlier list here.
    if (moved ? a.Overlaps(b) : std::ranges::binary_search(pairs, ids, {}, &Pair::ids)) {
        found.push_back({ids, {&a, a.collider, a.detachments}, {&b, b.collider, b.detachments}});
    }
}

void TriggerPairs::ReleaseDetached() {
    std::vector<Pair> left;
    // Taken off the list before any hook runs, so each exit is sent once even if a hook leads back
    // here.
    std::erase_if(pairs, [&](const Pair& pair) {
        const bool detached = pair.first.IsDetached() || pair.second.IsDetached();
        if (detached) left.push_back(pair);
        return detached;
    });
    for (const Pair& pair : left) Tell(pair, &Component::WhenTriggerLeft);
}

void TriggerPairs::Tell(const Pair& pair, void (Component::*hook)(Collider&)) {
    Collider *first = pair.first.collider.Get(), *second = pair.second.collider.Get();
    if (!first || !second) return;
    first->object.ForEachComponent([&](Component& listener) { (listener.*hook)(*second); });
    second->object.ForEachComponent([&](Component& listener) { (listener.*hook)(*first); });
}

}  // namespace kb
