/*
 * Reads bytes as a MIDI file, checks times and descriptions, then writes, rereads and writes
 * again.
 */
#include <cmath>
#include <sstream>

#include "fuzz_target.h"
#include "songs/midi/midi_file_reader.h"
#include "songs/midi/midi_file_writer.h"

void kb::Fuzz(FuzzInput input) {
    using namespace Smf;
    std::optional<MidiFile> file;
    if (!Accepts([&] { file = MidiFileReader::FromBytes(input); })) return;
    Require(std::isfinite(file->Duration), "a file has a length");
    for (const MidiTrack& track : file->Tracks()) {
        for (const MidiMessage& message : track.Messages) {
            Require(!message->PrettyString().empty(), "a message has a description");
            const auto* note = message.As<NoteOnEvent>();
            Require(!note || (note->atTime >= 0 && note->Duration >= 0 && note->Duration <= file->Duration),
                    "a note lies within its file");
        }
    }

    std::ostringstream first, second;
    // The writer may refuse a file that the reader took. Once it has written one, the second read
    // and write run outside Accepts, so an exception there is a finding. Only the two written
    // texts are compared, never the input.
    if (!Accepts([&] { MidiFileWriter::WriteSMF(*file, first); })) return;
    const MidiFile copy = MidiFileReader::FromBytes(AsBytes(first.str()));
    MidiFileWriter::WriteSMF(copy, second);
    Require(copy.Duration == file->Duration && first.str() == second.str(), "what was written reads back the same");
}
