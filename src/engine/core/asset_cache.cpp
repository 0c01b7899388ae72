#include "engine/core/asset_cache.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace kb {
namespace {

// Caches may be made on any thread; they are asked on the main one.
struct Registry {
    std::mutex lock;
    std::vector<AssetCache*> caches;
};

std::atomic<bool> asked{false};

// Never destroyed, since a cache that a static holds leaves it during the program's exit.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

}  // namespace

AssetCache::AssetCache() {
    Registry& registry = TheRegistry();
    const std::scoped_lock hold(registry.lock);
    registry.caches.push_back(this);
}

AssetCache::~AssetCache() {
    Registry& registry = TheRegistry();
    const std::scoped_lock hold(registry.lock);
    std::erase(registry.caches, this);
}

void AssetCache::FreeAllUnreferenced() {
    std::vector<AssetCache*> asked;
    {
        Registry& registry = TheRegistry();
        const std::scoped_lock hold(registry.lock);
        asked = registry.caches;
    }
    for (AssetCache* cache : asked) cache->FreeUnreferenced();
    // Freed memory otherwise stays with the process, to be reused by whatever grows next.
    malloc_trim(0);
}

void AssetCache::FreeSoon() { asked = true; }

void AssetCache::FreeIfAsked() {
    if (asked.exchange(false)) FreeAllUnreferenced();
}

}  // namespace kb
