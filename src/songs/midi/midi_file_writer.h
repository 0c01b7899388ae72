#pragma once

#include <iosfwd>

#include "songs/midi/midi_file.h"

namespace kb::Smf::MidiFileWriter {

// Writes the tracks' messages and adds none, not even an End of Track. A value that the format cannot hold, or a stream
// that refuses, is told to `isDone`, logged and thrown; what was written before it stays in the stream.
void WriteSMF(const MidiFile& file, std::ostream& stream, const std::function<void(bool)>& isDone = {});

}  // namespace kb::Smf::MidiFileWriter
