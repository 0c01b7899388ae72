#include "songs/midi/midi_file_reader.h"

#include <fmt/core.h>

#include <array>
#include <limits>

namespace kb::Smf {
namespace {

using namespace StreamExtensions;

// The usual message is a delta time and two data bytes. The bytes may as well be one long message, hence the limit.
std::size_t LikelyMessages(std::size_t bytes) { return std::min<std::size_t>(bytes / 3, 1 << 16); }

// What is wrong with one event, to follow "the event at tick N".
class EventFault : public InvalidDataException {
public:
    using InvalidDataException::InvalidDataException;
};

bool EndsItsTrack(const MidiTrack& track) {
    return !track.Messages.empty() && track.Messages.back().As<EndOfTrackEvent>();
}

// The tracks of one file, which share their running status. Each event lies whole inside its track's chunk.
class TrackReader {
public:
    explicit TrackReader(ByteStream& file)
        : file(file), block(BlockAllocator<MidiMessage>::WithRoomFor(LikelyMessages(file.Remaining()))) {}

    MidiTrack readTrack() {
        if (ReadASCII(file, 4) != "MTrk") {
            if (!lastEnded) throw ShorterThanItsEvents("what follows it is not a track");
            throw InvalidDataException("MIDI track not recognized.");
        }
        ++number;
        const std::size_t length = ReadUInt32BE(file);
        if (length > file.Remaining()) {
            throw InvalidDataException(
                fmt::format("MIDI track {} is cut short: its length is {} bytes, and the file ends {} bytes into it",
                            number, length, file.Remaining()));
        }
        stream = {file.bytes.last(file.Remaining()).first(length)};
        Skip(file, length);
        track = {MessageList(block)};
        delta = 0;
        track.Messages.reserve(LikelyMessages(length));
        while (stream.Remaining()) readWholeMessage();
        lastEnded = EndsItsTrack(track);
        lastLabel = Label();
        return std::move(track);
    }

    // Bytes after the last track are left alone unless that track seems to go on in them.
    void CheckTheEnd() const {
        if (file.Remaining() && !lastEnded)
            throw ShorterThanItsEvents(fmt::format("{} bytes follow it", file.Remaining()));
    }

private:
    std::string Label() const {
        return track.Name.empty() ? fmt::format("MIDI track {}", number)
                                  : fmt::format("MIDI track {} (\"{}\")", number, track.Name);
    }

    InvalidDataException ShorterThanItsEvents(std::string_view after) const {
        return InvalidDataException(
            fmt::format("{} is shorter than its events: it has no End of Track, and {}", lastLabel, after));
    }

    void readWholeMessage() {
        const auto fault = [&](std::string_view problem) {
            return InvalidDataException(
                fmt::format("{}: the event at tick {} {}", Label(), track.TotalTicks + delta, problem));
        };
        try {
            readMessage();
        } catch (const EventFault& failure) {
            throw fault(failure.what());
        } catch (const InvalidDataException& failure) {
            if (!stream.ranOut) throw fault(fmt::format("is wrong: {}", failure.what()));
        }
        if (stream.ranOut) throw fault("runs past the end of the track");
    }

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
        if (!stream.Remaining()) {
            stream.ranOut = true;
            throw InvalidDataException("MIDI track ends in the middle of a message.");
        }
        const Byte next = stream.bytes[stream.position];
        if (next < 0x80) {
            if (lastStatus == 0) throw InvalidDataException("MIDI data byte without a status.");
            return lastStatus;
        }
        ++stream.position;
        if (next < 0xF0) lastStatus = next;
        return next;
    }

    Byte ReadDataByte() {
        const Byte byte = ReadUInt8(stream);
        if (byte > 0x7F) throw EventFault(fmt::format("has the data byte {}, and a data byte is at most 127", byte));
        return byte;
    }

    void ReadChannelMessage(Byte status) {
        const Byte channel = status & 0x0F;
        const Byte first = ReadDataByte();
        switch (static_cast<EventType>(status & 0xF0)) {
            case EventType::NoteOff:
                return Add<NoteOffEvent>(channel, first, ReadDataByte());
            case EventType::NoteOn:
                return Add<NoteOnEvent>(channel, first, ReadDataByte());
            case EventType::NotePresure:
                return Add<NotePressureEvent>(channel, first, ReadDataByte());
            case EventType::Controller:
                return Add<ControllerEvent>(channel, first, ReadDataByte());
            case EventType::ProgramChange:
                return Add<ProgramChgEvent>(channel, first);
            case EventType::ChannelPressure:
                return Add<ChannelPressureEvent>(channel, first);
            default:
                return Add<PitchBendEvent>(channel, static_cast<std::uint16_t>(first | ReadDataByte() << 8));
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
                Skip(stream, length);  // It has no data, but a file may hold some.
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
        Skip(stream, length);  // Of an unknown type. Its delta time waits for the next message.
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

    ByteStream& file;
    ByteStream stream;  // The current track's chunk.
    BlockAllocator<MidiMessage> block;
    MidiTrack track;
    int number = 0;         // Of the current track, from 1.
    bool lastEnded = true;  // The last track read ended with an End of Track, or there is none.
    std::string lastLabel;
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
    reader.CheckTheEnd();
    return {static_cast<MidiFormat>(format), std::move(tracks), static_cast<std::uint16_t>(division)};
}

}  // namespace kb::Smf
