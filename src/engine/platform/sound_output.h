#pragma once

#include <cstdint>
#include <span>

#include "engine/core/handle.h"

namespace kb {

// Plays the current scene's mix on the sound card for as long as it exists. Without a card it does nothing.
class SoundOutput : public Mortal {
public:
    SoundOutput();
    ~SoundOutput() override;

    bool HasCard() const { return device != 0; }
    const char* LogName() const override { return "SoundOutput"; }

private:
    void Play(std::span<const float> mix);

    std::uint32_t device = 0;
    float averageQueued = 0;  // Seconds.
};

}  // namespace kb
