#include "songs/midi/midi_file_writer.h"

#include <ostream>
#include <utility>

#include "engine/core/log.h"
#include "songs/midi/stream_extensions.h"

namespace kb::Smf {
namespace {

using namespace StreamExtensions;

void RequireAtMost(std::size_t most, std::size_t value, std::string_view what) {
    if (value > most) throw InvalidDataException(fmt::format("A MIDI {} is at most {}, not {}", what, most, value));
}

// One "?" for each UTF-8 character outside ASCII.
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char byte : text) {
        if ((byte & 0xC0) != 0x80) ascii += (byte & 0x80) != 0 ? '?' : byte;
    }
    return ascii;
}

// The events of one track.
class TrackWriter {
public:
    explicit TrackWriter(const MidiTrack& track) {
        out.reserve(3 * track.Messages.size());
        for (const MidiMessage& message : track.Messages) writeMessage(message);
    }

    Bytes out;

private:
    void writeMessage(const MidiMessage& message) {
        WriteMidiMultiByte(out, message->DeltaTime);
        message.Visit([this](const auto& held) { this->Write(held); });
    }

    void Write(const NoteOffEvent& e) { Channel(e, {e.Key, e.Velocity}); }
    void Write(const NoteOnEvent& e) { Channel(e, {e.Key, e.Velocity}); }
    void Write(const NotePressureEvent& e) { Channel(e, {e.Key, e.Pressure}); }
    void Write(const ControllerEvent& e) { Channel(e, {e.Controller, e.Value}); }
    void Write(const ProgramChgEvent& e) { Channel(e, {e.Program}); }
    void Write(const ChannelPressureEvent& e) { Channel(e, {e.Pressure}); }
    void Write(const PitchBendEvent& e) { Channel(e, {static_cast<Byte>(e.Bend), static_cast<Byte>(e.Bend >> 8)}); }
    void Write(const SequenceNumber& e) { Meta(e, Number(e.Number, 2)); }
    void Write(const MetaTextEvent& e) { Meta(e, AsBytes(ToAscii(e.Text))); }
    void Write(const ChannelPrefix& e) { Meta(e, Bytes{e.Channel}); }
    void Write(const EndOfTrackEvent& e) { Meta(e, {}); }
    void Write(const SmtpeOffset& e) { Meta(e, Bytes{e.Hours, e.Minutes, e.Seconds, e.Frames, e.FrameHundredths}); }
    void Write(const KeySignature& e) { Meta(e, Bytes{e.Sharps, e.Tonality}); }
    void Write(const SequencerSpecificEvent& e) { Meta(e, e.Data); }

    void Write(const TimeSignature& e) {
        Meta(e, Bytes{e.Numerator, e.Denominator, e.ClocksPerTick, e.ThirtySecondNotesPer24Clocks});
    }

    void Write(const TempoEvent& e) {
        RequireAtMost(0xFFFFFF, e.MicrosPerQn, "tempo");
        Meta(e, Number(e.MicrosPerQn, 3));
    }

    void Write(const SysexEvent& e) {
        constexpr auto kSysex = static_cast<Byte>(EventType::Sysex);
        if (e.Status < kSysex || e.Status == static_cast<Byte>(EventType::MetaEvent)) {
            throw InvalidDataException(fmt::format("{:02X} is not a MIDI system exclusive status", e.Status));
        }
        const bool holdsStatus = e.Status == kSysex && !e.Data.empty() && e.Data.front() == kSysex;
        out.push_back(e.Status);
        Counted(std::span(e.Data).subspan(holdsStatus ? 1 : 0));
    }

    void Channel(const IMidiEvent& event, std::initializer_list<Byte> data) {
        RequireAtMost(0x0F, event.Channel, "channel");
        const auto status = static_cast<Byte>(static_cast<Byte>(event.Type()) | event.Channel);
        if (std::exchange(running_status, status) != status) out.push_back(status);
        for (const Byte byte : data) {
            RequireAtMost(0x7F, byte, "data byte");
            out.push_back(byte);
        }
    }

    void Meta(const MetaEvent& event, std::span<const Byte> data) {
        out.push_back(static_cast<Byte>(EventType::MetaEvent));
        out.push_back(static_cast<Byte>(event.MetaType()));
        Counted(data);
    }

    void Counted(std::span<const Byte> data) {
        running_status = 0;
        WriteMidiMultiByte(out, data.size());
        out.insert(out.end(), data.begin(), data.end());
    }

    static Bytes Number(std::uint32_t value, int size) {
        Bytes bytes;
        WriteMultibyteBE(bytes, value, size);
        return bytes;
    }

    Byte running_status = 0;
};

void WriteChunk(std::ostream& stream, std::string_view type, const Bytes& content) {
    Bytes length;
    WriteUInt32BE(length, static_cast<std::uint32_t>(content.size()));
    if (!(stream << type << AsText(length) << AsText(content) << std::flush)) {
        throw std::runtime_error("The MIDI file could not be written");
    }
}

Bytes Header(const MidiFile& file) {
    RequireAtMost(0xFFFF, file.Tracks().size(), "track count");
    RequireAtMost(0x7FFF, file.TicksPerQN(), "division");
    Bytes header;
    WriteUInt16BE(header, static_cast<std::uint16_t>(file.Format()));
    WriteUInt16BE(header, static_cast<std::uint16_t>(file.Tracks().size()));
    WriteUInt16BE(header, file.TicksPerQN());
    return header;
}

}  // namespace

void MidiFileWriter::WriteSMF(const MidiFile& file, std::ostream& stream, const std::function<void(bool)>& isDone) {
    try {
        WriteChunk(stream, "MThd", Header(file));
        for (const MidiTrack& track : file.Tracks()) WriteChunk(stream, "MTrk", TrackWriter(track).out);
    } catch (const std::exception& failure) {
        if (isDone) isDone(false);
        Log::Error(failure.what());
        throw;
    }
    if (isDone) isDone(true);
}

}  // namespace kb::Smf
