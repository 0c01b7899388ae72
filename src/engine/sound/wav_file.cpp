/*
 * Writes a clip as a WAV file in memory: a header of 44 bytes, then the samples as they are, 16
 * bits each.
 */
#include "engine/sound/wav_file.h"

namespace kb {

Bytes EncodeWav(const AudioClip& clip) {
    Bytes file;
    const auto tag = [&](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    // Lowest byte first: 44100 in 4 bytes is 44 AC 00 00 in hexadecimal.
    const auto number = [&](auto value, int size) {
        for (int i = 0; i < size; ++i)
            file.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> 8 * i));
    };
    const std::size_t dataSize = clip.samples.size() * 2;
    tag("RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 to open the
    // data chunk, and the samples.
    number(36 + dataSize, 4);
    tag("WAVEfmt ");
    number(16, 4);  // The size of this chunk.
    number(1, 2);   // PCM.
    number(clip.channels, 2);
    number(clip.sampleRate, 4);
    number(clip.sampleRate * clip.channels * 2, 4);
    number(clip.channels * 2, 2);
    number(16, 2);  // Bits in a sample.
    tag("data");
    number(dataSize, 4);
    for (const std::int16_t sample : clip.samples) number(sample, 2);
    return file;
}

}  // namespace kb
