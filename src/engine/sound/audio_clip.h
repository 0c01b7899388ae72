#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace kb {

// Sound as 16-bit samples, one or two channels, interleaved.
struct AudioClip {
    class Stream;
    using Frame = std::array<std::int16_t, 2>;  // Left and right.

    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // Empty when there is a stream.
    std::shared_ptr<Stream> stream;
    // Reads the sound again from where it came from; only packaged clips know that.
    std::function<void(AudioClip&)> reload;

    std::size_t FrameCount() const;
    // `index` is below FrameCount().
    Frame FrameAt(std::size_t index) const;
    // Frames from `first` on, the same as FrameAt gives, in one call. Returns how many it wrote: at least one
    // below FrameCount(), and no more than `out` holds; a streamed clip gives those that it has decoded.
    std::size_t ReadFrames(std::size_t first, std::span<Frame> out) const;
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }
    bool IsLoaded() const { return stream || !samples.empty(); }
    // Frees the sound of a clip that can read it again, as LoadAudioData does. Others keep theirs.
    void UnloadAudioData();
    void LoadAudioData();

    // A file's sound, or why it has none.
    struct Decoding {
        std::shared_ptr<AudioClip> clip;
        // Set when the file holds more sound than a clip takes: the most seconds that one of its kind may last.
        std::optional<float> longest;
    };

    // WAV, Ogg or MP3, told apart by content. Nothing for a broken or empty file, or for more sound than a clip takes.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> file, std::string name);
    static Decoding TryDecode(std::span<const std::uint8_t> file, std::string name);
    // A packaged clip by its name without extension ("Sounds/PunchHit1"), shared while anybody holds it.
    static std::shared_ptr<AudioClip> Load(std::string_view resource);
    // A packaged Ogg file that is decoded as it plays, which suits long music with one player at a time.
    static std::shared_ptr<AudioClip> LoadStreamed(std::string_view resource);
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(std::string_view folder);
};

}  // namespace kb
