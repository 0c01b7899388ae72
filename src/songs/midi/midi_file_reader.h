#pragma once

#include "songs/midi/midi_file.h"
#include "songs/midi/stream_extensions.h"

namespace kb::Smf {

// A well-formed file of a kind that this library does not read.
class NotSupportedException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Reads formats 0 and 1, timed in ticks per quarter note. Any fault throws; no part of a file is returned.
namespace MidiFileReader {

MidiFile FromBytes(std::span<const std::uint8_t> bytes);
MidiFile FromStream(ByteStream& stream);

}  // namespace MidiFileReader
}  // namespace kb::Smf
