#pragma once

namespace kb {

// Keeps assets so that each is made only once, and can make again whatever it lets go of. Between the parts of play,
// where a pause goes unseen, every cache is asked to let go of what nothing else holds.
class AssetCache {
public:
    AssetCache();
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;
    virtual ~AssetCache();

    // Lets go of what only this cache still refers to.
    virtual void FreeUnreferenced() = 0;

    // Asks every cache, and then hands the memory that is free back to the system.
    static void FreeAllUnreferenced();
    // For work that leaves much behind outside play: the freeing waits for the end of the next frame, once what was
    // destroyed has gone.
    static void FreeSoon();
    static void FreeIfAsked();
};

}  // namespace kb
