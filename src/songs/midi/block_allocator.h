#pragma once

#include <memory>
#include <memory_resource>

namespace kb::Smf {

// Lets several vectors share one block of memory, which goes with the last of them. Without a block, and for a copy of
// a vector, it is the ordinary allocator.
template <class T>
struct BlockAllocator {
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    // More than `count` may be asked of it; that takes further blocks.
    static BlockAllocator WithRoomFor(std::size_t count) {
        return {std::make_shared<std::pmr::monotonic_buffer_resource>((count + 1) * sizeof(T))};
    }

    T* allocate(std::size_t count) { return Source().allocate(count); }
    void deallocate(T* items, std::size_t count) { Source().deallocate(items, count); }
    BlockAllocator select_on_container_copy_construction() const { return {}; }
    bool operator==(const BlockAllocator&) const = default;

    std::pmr::polymorphic_allocator<T> Source() const { return block ? block.get() : std::pmr::new_delete_resource(); }

    std::shared_ptr<std::pmr::memory_resource> block;
};

}  // namespace kb::Smf
