#include "songs/midi/midi_file_reader.h"

#include <fmt/core.h>

#include <array>
#include <limits>

namespace kb::Smf {
namespace {

using namespace StreamExtensions;

// The usual message is a delta time and two data bytes. The bytes may as well be one long message, hence the limit.
std::size_t LikelyMessages(std::size_t bytes) { return std::min<std::size_t>(bytes / 3, 1 << 16); }

// The tracks of one file, which share their running status.
class TrackReader {
public:
    explicit TrackReader(ByteStream& stream)
        : stream(stream), block(BlockAllocator<MidiMessage>::WithRoomFor(LikelyMessages(stream.Remaining()))) {}

    MidiTrack readTrack() {
        if (ReadASCII(stream, 4) != "MTrk") throw InvalidDataException("MIDI track not recognized.");
        const std::size_t length = ReadUInt32BE(stream);
        track = {MessageList(block)};
        delta = 0;
        track.Messages.reserve(LikelyMessages(std::min(length, stream.Remaining())));
        for (const std::size_t end = stream.position + length; stream.position < end;) readMessage();
        return std::move(track);
    }

private:
    void readMessage() {
        const Ticks more = ReadMidiMultiByte(stream);
        if (more > std::numeric_limits<Ticks>::max() - delta)
            throw InvalidDataException("MIDI delta time is too long.");
        delta += more;

        const Byte status = ReadStatus();
        if (status < 0xF0) return ReadChannelMessage(status);
        if (status == static_cast<Byte>(EventType::MetaEvent)) return ReadMetaMessage();
        Bytes data = ReadBytes(stream, ReadMidiMultiByte(stream));
        if (status == static_cast<Byte>(EventType::Sysex)) data.insert(data.begin(), status);
        Add<SysexEvent>(std::move(data), status);
    }

    Byte ReadStatus() {
        if (!stream.Remaining()) throw InvalidDataException("MIDI track ends in the middle of a message.");
        const Byte next = stream.bytes[stream.position];
        if (next < 0x80) {
            if (lastStatus == 0) throw InvalidDataException("MIDI data byte without a status.");
            return lastStatus;
        }
        ++stream.position;
        if (next < 0xF0) lastStatus = next;
        return next;
    }

    void ReadChannelMessage(Byte status) {
        const Byte channel = status & 0x0F;
        const Byte first = ReadUInt8(stream);
        switch (static_cast<EventType>(status & 0xF0)) {
            case EventType::NoteOff:
                return Add<NoteOffEvent>(channel, first, ReadUInt8(stream));
            case EventType::NoteOn:
                return Add<NoteOnEvent>(channel, first, ReadUInt8(stream));
            case EventType::NotePresure:
                return Add<NotePressureEvent>(channel, first, ReadUInt8(stream));
            case EventType::Controller:
                return Add<ControllerEvent>(channel, first, ReadUInt8(stream));
            case EventType::ProgramChange:
                return Add<ProgramChgEvent>(channel, first);
            case EventType::ChannelPressure:
                return Add<ChannelPressureEvent>(channel, first);
            default:
                return Add<PitchBendEvent>(channel, static_cast<std::uint16_t>(first | ReadUInt8(stream) << 8));
        }
    }

    void ReadMetaMessage() {
        const auto type = static_cast<MetaEventType>(ReadUInt8(stream));
        const std::uint32_t length = ReadMidiMultiByte(stream);
        switch (type) {
            case MetaEventType::SequenceNumber:
                Require("Sequence number", 2, length);
                return Add<SequenceNumber>(ReadUInt16BE(stream));
            case MetaEventType::TextEvent:
                return Add<TextEvent>(ReadASCII(stream, length));
            case MetaEventType::CopyrightNotice:
                return Add<CopyrightNotice>(ReadASCII(stream, length));
            case MetaEventType::TrackName:
                return Add<TrackName>(track.Name = ReadASCII(stream, length));
            case MetaEventType::InstrumentName:
                return Add<InstrumentName>(ReadASCII(stream, length));
            case MetaEventType::Lyric:
                return Add<Lyric>(ReadASCII(stream, length));
            case MetaEventType::Marker:
                return Add<Marker>(ReadASCII(stream, length));
            case MetaEventType::CuePoint:
                return Add<CuePoint>(ReadASCII(stream, length));
            case MetaEventType::ChannelPrefix:
                return AddFromBytes<ChannelPrefix, 1>("Channel prefix", length);
            case MetaEventType::EndOfTrack:
                stream.position += length;  // It has no data, but a file may hold some.
                return Add<EndOfTrackEvent>();
            case MetaEventType::TempoEvent:
                Require("Tempo", 3, length);
                return Add<TempoEvent>(ReadUInt24BE(stream));
            case MetaEventType::SmtpeOffset:
                return AddFromBytes<SmtpeOffset, 5>("SMTPE Offset", length);
            case MetaEventType::TimeSignature:
                return AddFromBytes<TimeSignature, 4>("Time Signature", length);
            case MetaEventType::KeySignature:
                return AddFromBytes<KeySignature, 2>("Key Signature", length);
            case MetaEventType::SequencerSpecific:
                return Add<SequencerSpecificEvent>(ReadBytes(stream, length));
        }
        stream.position += length;  // Of an unknown type. Its delta time waits for the next message.
    }

    static void Require(std::string_view kind, std::uint32_t required, std::uint32_t length) {
        if (length == required) return;
        throw InvalidDataException(fmt::format("{} events must have {} byte{} of data; this one has {}", kind, required,
                                               required == 1 ? "" : "s", length));
    }

    // A message whose every field is one byte.
    template <class Message, std::size_t kLength>
    void AddFromBytes(std::string_view kind, std::uint32_t length) {
        Require(kind, kLength, length);
        std::array<Byte, kLength> data;
        for (Byte& byte : data) byte = ReadUInt8(stream);
        std::apply([this](auto... fields) { this->Add<Message>(fields...); }, data);
    }

    template <class Message, class... Fields>
    void Add(Fields&&... fields) {
        track.Messages.emplace_back(Message(delta, std::forward<Fields>(fields)...));
        track.TotalTicks += delta;
        delta = 0;
    }

    ByteStream& stream;
    BlockAllocator<MidiMessage> block;
    MidiTrack track;
    Ticks delta = 0;
    Byte lastStatus = 0;
};

}  // namespace

MidiFile MidiFileReader::FromBytes(std::span<const std::uint8_t> bytes) {
    ByteStream stream{bytes};
    return FromStream(stream);
}

MidiFile MidiFileReader::FromStream(ByteStream& stream) {
    if (ReadASCII(stream, 4) != "MThd" || ReadInt32BE(stream) != 6) {
        throw InvalidDataException("MIDI file did not begin with proper MIDI header.");
    }
    const std::uint16_t format = ReadUInt16BE(stream);
    if (format > 1)
        throw NotSupportedException(fmt::format("MIDI format {} is not supported by this library.", format));
    const std::uint16_t trackCount = ReadUInt16BE(stream);
    const std::int16_t division = ReadInt16BE(stream);
    if (division < 0) throw NotSupportedException("SMPTE delta time format is not supported by this library.");

    TrackReader reader(stream);
    std::vector<MidiTrack> tracks;
    while (tracks.size() < trackCount) tracks.push_back(reader.readTrack());
    return {static_cast<MidiFormat>(format), std::move(tracks), static_cast<std::uint16_t>(division)};
}

}  // namespace kb::Smf
