#include "engine/core/handle.h"

#include <stdexcept>

namespace kb {
namespace {

struct Slots {
    std::vector<std::uint64_t> occupants;
    std::vector<std::uint32_t> vacant;
    std::uint64_t lastSerial = 0;
};

// Never freed: static objects may hold handles until the very end of the program.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Mortal::Mortal() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.occupants.size()));
        slots.occupants.push_back(0);
        LifeId::occupants = slots.occupants.data();
    }
    life.slot = slots.vacant.back();
    slots.vacant.pop_back();
    life.serial = slots.occupants[life.slot] = ++slots.lastSerial;
}

Mortal::~Mortal() { EndLife(); }

void Mortal::EndLife() {
    if (!life.IsAlive()) return;
    TheSlots().occupants[life.slot] = 0;
    TheSlots().vacant.push_back(life.slot);
}

void ThrowEmptyHandle() { throw std::logic_error("Use of a missing or destroyed object"); }

}  // namespace kb
