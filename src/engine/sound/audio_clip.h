#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace kb {

// Decoded sound: 16-bit samples, one or two channels, interleaved.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }

    // WAV, Ogg or MP3, told apart by content. Nothing for a broken or empty file.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> file, std::string name);
    // A packaged clip by its name without extension ("Sounds/PunchHit1"), shared while anybody holds it.
    static std::shared_ptr<AudioClip> Load(std::string_view resource);
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(std::string_view folder);
};

}  // namespace kb
