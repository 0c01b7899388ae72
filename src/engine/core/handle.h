#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace kb {

// The identity of a Mortal. It outlives its subject, and no two subjects ever share one. Main thread only.
class LifeId {
public:
    bool IsAlive() const { return serial != 0 && occupants[slot] == serial; }
    // Grows with the order of creation; 0 for nothing.
    std::uint64_t Serial() const { return serial; }
    auto operator<=>(const LifeId&) const = default;

private:
    friend class Mortal;
    static inline std::uint64_t* occupants = nullptr;  // The serial that lives in each slot.
    std::uint64_t serial = 0;
    std::uint32_t slot = 0;
};

// Anything that handles can point at, and that can own subscriptions and tweens.
class Mortal {
public:
    Mortal();
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    virtual ~Mortal();

    LifeId Life() const { return life; }
    // Names the culprit when one of its callbacks throws.
    virtual const char* LogName() const { return "?"; }

protected:
    // Empties every handle now, ahead of the destructor.
    void EndLife();

private:
    LifeId life;
};

[[noreturn]] void ThrowEmptyHandle();

// A checked reference: empty once its target is destroyed, and going through an empty one throws.
// Two handles are equal when they were made from the same target, alive or not, so they serve as map keys; they sort
// by order of creation. To ask whether there is a target, use `if (handle)`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : target(object), life(object ? object->Life() : LifeId{}) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : target(other.Get()), life(other.Life()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) ThrowEmptyHandle();
        return *target;
    }
    LifeId Life() const { return life; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.life == b.life; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }
    friend auto operator<=>(const Handle& a, const Handle& b) { return a.life <=> b.life; }

private:
    T* target = nullptr;
    LifeId life;
};

// Drops the handles whose targets are gone.
template <class T>
void EraseEmpty(std::vector<Handle<T>>& handles) {
    std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
}

}  // namespace kb

template <class T>
struct std::hash<kb::Handle<T>> {
    std::size_t operator()(const kb::Handle<T>& handle) const { return handle.Life().Serial(); }
};
