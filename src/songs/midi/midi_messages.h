/*
 * Defines the MIDI messages as small value types and MidiMessage, which holds any one of them in a
 * variant. Class templates fix the type that a channel or meta message reports, so it cannot
 * disagree with the class. Code reaches the common part through operator->, one class through As,
 * and every class through Visit. The constructors store their arguments without checking ranges,
 * so whoever builds a message must supply values that fit.
 */
#pragma once

#include <variant>

#include "engine/platform/files.h"

namespace kb::Smf {

using Byte = std::uint8_t;
using Ticks = std::uint32_t;

// The channel kinds leave their low four bits clear, which is where a status byte carries the
// channel: a NoteOn on channel 3 is 0x90 | 3 = 0x93. The values from 0xF0 up are whole status
// bytes and have no channel.
enum class EventType : Byte {
    NoteOff = 0x80,
    NoteOn = 0x90,
    NotePresure = 0xA0,
    Controller = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
    MetaEvent = 0xFF,
    Sysex = 0xF0,
    SysexRaw = 0xF7
};

// The first eight count up from 0, so CuePoint is 7. Inserting or reordering one would shift the
// values after it, and MetaTextEvent::PrettyString also relies on TextEvent to CuePoint being
// consecutive.
enum class MetaEventType : Byte {
    SequenceNumber,
    TextEvent,
    CopyrightNotice,
    TrackName,
    InstrumentName,
    Lyric,
    Marker,
    CuePoint,
    ChannelPrefix = 0x20,
    EndOfTrack = 0x2F,
    TempoEvent = 0x51,
    SmtpeOffset = 0x54,
    TimeSignature = 0x58,
    KeySignature = 0x59,
    SequencerSpecific = 0x7F
};

// What every message has. Messages are held by value in a MidiMessage, and never deleted through a base.
struct IMidiMessage {
    Ticks DeltaTime;  // Since the previous message of the track.

    virtual EventType Type() const = 0;
    virtual std::string PrettyString() const = 0;

protected:
    explicit IMidiMessage(Ticks delta) : DeltaTime(delta) {}
    // Protected and not virtual, so deleting through an IMidiMessage pointer does not compile. A
    // derived message still moves its strings and bytes, because only this base part falls back to
    // copying.
    ~IMidiMessage() = default;
};

// Channel messages.

struct IMidiEvent : IMidiMessage {
    IMidiEvent(Ticks delta, Byte channel) : IMidiMessage(delta), Channel(channel) {}
    Byte Channel;
};

// The inherited constructor takes the delta and the channel, and the classes below add their own
// data bytes. Type() is final, so none of them can report another kind.
template <EventType kType>
struct ChannelMessage : IMidiEvent {
    using IMidiEvent::IMidiEvent;
    EventType Type() const final { return kType; }
};

struct NoteOffEvent final : ChannelMessage<EventType::NoteOff> {
    NoteOffEvent(Ticks delta, Byte channel, Byte key, Byte velocity)
        : ChannelMessage(delta, channel), Key(key), Velocity(velocity) {}
    std::string PrettyString() const override;

    Byte Key, Velocity;
    double AtTime = 0;  // Seconds, set by the file.
};

// Type() stays NoteOn even when the velocity is 0. Code that looks for releases must therefore
// check Sounds() here as well as look for NoteOffEvent.
struct NoteOnEvent final : ChannelMessage<EventType::NoteOn> {
    NoteOnEvent(Ticks delta, Byte channel, Byte key = 0, Byte velocity = 0)
        : ChannelMessage(delta, channel), Key(key), Velocity(velocity) {}
    std::string PrettyString() const override;
    // With a velocity of 0 it releases the key instead.
    bool Sounds() const { return Velocity > 0; }

    Byte Key, Velocity;
    float atTime = 0;     // Seconds, set by the file.
    double Duration = 0;  // Seconds; 0 for a note that is never released.
};

struct NotePressureEvent final : ChannelMessage<EventType::NotePresure> {
    NotePressureEvent(Ticks delta, Byte channel, Byte key, Byte pressure)
        : ChannelMessage(delta, channel), Key(key), Pressure(pressure) {}
    std::string PrettyString() const override;

    Byte Key, Pressure;
};

struct ControllerEvent final : ChannelMessage<EventType::Controller> {
    ControllerEvent(Ticks delta, Byte channel, Byte controller, Byte value)
        : ChannelMessage(delta, channel), Controller(controller), Value(value) {}
    std::string PrettyString() const override;

    Byte Controller, Value;
};

struct ProgramChgEvent final : ChannelMessage<EventType::ProgramChange> {
    ProgramChgEvent(Ticks delta, Byte channel, Byte program) : ChannelMessage(delta, channel), Program(program) {}
    std::string PrettyString() const override;

    Byte Program;
};

struct ChannelPressureEvent final : ChannelMessage<EventType::ChannelPressure> {
    ChannelPressureEvent(Ticks delta, Byte channel, Byte pressure)
        : ChannelMessage(delta, channel), Pressure(pressure) {}
    std::string PrettyString() const override;

    Byte Pressure;
};

struct PitchBendEvent final : ChannelMessage<EventType::PitchBend> {
    PitchBendEvent(Ticks delta, Byte channel, std::uint16_t bend) : ChannelMessage(delta, channel), Bend(bend) {}
    std::string PrettyString() const override;

    // To get the 14-bit value, join the low seven bits of each byte: (Bend >> 8) << 7 | (Bend &
    // 0x7F). The middle, 0x4000, then becomes 0x2000.
    std::uint16_t Bend;  // The two data bytes as they stand, so the middle is 0x4000.
};

struct SysexEvent final : IMidiMessage {
    // The data is taken by value and moved in, so a caller that passes a temporary pays for no
    // copy of the bytes.
    SysexEvent(Ticks delta, Bytes data, Byte status = static_cast<Byte>(EventType::Sysex))
        : IMidiMessage(delta), Data(std::move(data)), Status(status) {}
    // The same answer for both kinds, so a comparison with EventType::Sysex never matches. Use
    // As<SysexEvent>() to find these messages and Status to tell them apart.
    EventType Type() const override { return EventType::SysexRaw; }
    std::string PrettyString() const override;

    Bytes Data;   // Begins with F0 when it was read from an F0 message.
    Byte Status;  // What it is written with: F7 for an escape packet, which Type() does not tell apart.
};

// Meta messages.

struct MetaEvent : IMidiMessage {
    explicit MetaEvent(Ticks delta) : IMidiMessage(delta) {}
    // Every meta message answers 0xFF here; MetaType() is what distinguishes them.
    EventType Type() const final { return EventType::MetaEvent; }
    virtual MetaEventType MetaType() const = 0;
    // Throws: the type belongs to the class.
    void SetMetaType(MetaEventType);
};

template <MetaEventType kType>
struct MetaMessage : MetaEvent {
    using MetaEvent::MetaEvent;
    MetaEventType MetaType() const final { return kType; }
};

// Sits between MetaEvent and the text classes so that one PrettyString and one Text serve all
// seven.
struct MetaTextEvent : MetaEvent {
    MetaTextEvent(Ticks delta, std::string text) : MetaEvent(delta), Text(std::move(text)) {}
    std::string PrettyString() const final;

    std::string Text;
};

// Makes each kind of text a class of its own. The variant in MidiMessage and its As pick by class,
// which would not work if the seven were one type.
template <MetaEventType kType>
struct TextMessage final : MetaTextEvent {
    using MetaTextEvent::MetaTextEvent;
    MetaEventType MetaType() const override { return kType; }
};

using TextEvent = TextMessage<MetaEventType::TextEvent>;
using CopyrightNotice = TextMessage<MetaEventType::CopyrightNotice>;
using TrackName = TextMessage<MetaEventType::TrackName>;
using InstrumentName = TextMessage<MetaEventType::InstrumentName>;
using Lyric = TextMessage<MetaEventType::Lyric>;
using Marker = TextMessage<MetaEventType::Marker>;
using CuePoint = TextMessage<MetaEventType::CuePoint>;

struct SequenceNumber final : MetaMessage<MetaEventType::SequenceNumber> {
    SequenceNumber(Ticks delta, std::uint16_t number) : MetaMessage(delta), Number(number) {}
    std::string PrettyString() const override;

    std::uint16_t Number;
};

struct ChannelPrefix final : MetaMessage<MetaEventType::ChannelPrefix> {
    ChannelPrefix(Ticks delta, Byte channel) : MetaMessage(delta), Channel(channel) {}
    std::string PrettyString() const override;

    Byte Channel;
};

struct EndOfTrackEvent final : MetaMessage<MetaEventType::EndOfTrack> {
    explicit EndOfTrackEvent(Ticks delta) : MetaMessage(delta) {}
    std::string PrettyString() const override;
};

struct TempoEvent final : MetaMessage<MetaEventType::TempoEvent> {
    TempoEvent(Ticks delta, std::uint32_t microsPerQn) : MetaMessage(delta), MicrosPerQn(microsPerQn) {}
    std::string PrettyString() const override;

    // 60,000,000 / MicrosPerQn gives quarter notes a minute: 500,000 is 120. The field is wider
    // than the format's three bytes, and the constructor accepts any value, including 0.
    std::uint32_t MicrosPerQn;  // 24 bits.
};

struct SmtpeOffset final : MetaMessage<MetaEventType::SmtpeOffset> {
    SmtpeOffset(Ticks delta, Byte hours, Byte minutes, Byte seconds, Byte frames, Byte hundredths)
        : MetaMessage(delta),
          Hours(hours),
          Minutes(minutes),
          Seconds(seconds),
          Frames(frames),
          FrameHundredths(hundredths) {}
    std::string PrettyString() const override;

    Byte Hours, Minutes, Seconds, Frames, FrameHundredths;
};

struct TimeSignature final : MetaMessage<MetaEventType::TimeSignature> {
    TimeSignature(Ticks delta, Byte numerator, Byte denominator, Byte clocksPerTick, Byte thirtySecondNotes)
        : MetaMessage(delta),
          Numerator(numerator),
          Denominator(denominator),
          ClocksPerTick(clocksPerTick),
          ThirtySecondNotesPer24Clocks(thirtySecondNotes) {}
    std::string PrettyString() const override;

    Byte Numerator;
    // 3 means eighth notes, since 1 << 3 is 8.
    Byte Denominator;  // The exponent of two.
    Byte ClocksPerTick, ThirtySecondNotesPer24Clocks;
};

struct KeySignature final : MetaMessage<MetaEventType::KeySignature> {
    KeySignature(Ticks delta, Byte sharps, Byte tonality) : MetaMessage(delta), Sharps(sharps), Tonality(tonality) {}
    std::string PrettyString() const override;

    // A signed count kept in an unsigned byte: three flats are 253, and a cast to std::int8_t
    // gives back -3.
    Byte Sharps;  // One flat is 255.
    Byte Tonality;
};

struct SequencerSpecificEvent final : MetaMessage<MetaEventType::SequencerSpecific> {
    SequencerSpecificEvent(Ticks delta, Bytes data) : MetaMessage(delta), Data(std::move(data)) {}
    std::string PrettyString() const override;

    Bytes Data;
};

// Any one message, by value, so that a track of thousands needs no allocation for each.
class MidiMessage {
public:
    // Implicit, so a concrete message can be passed or returned where a MidiMessage is wanted. T
    // must also be one of the classes listed in `held`; deriving from IMidiMessage is not enough.
    template <std::derived_from<IMidiMessage> T>
    MidiMessage(T message) : held(std::move(message)) {}  // NOLINT(google-explicit-constructor)

    // The pointer leads into this object's own storage. It dangles once the message is destroyed,
    // or moved elsewhere by a growing vector.
    const IMidiMessage* operator->() const {
        // Taking the base by reference lets one lambda serve every alternative, and returns the
        // address of the held message rather than of a copy.
        return Visit([](const IMidiMessage& message) { return &message; });
    }
    // nullptr for a message of another class.
    template <class T>
    T* As() {
        // T must be exactly a listed class. A shared base such as MetaTextEvent does not compile
        // here; reach those through Visit. Writing through the pointer changes the held message.
        return std::get_if<T>(&held);
    }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&held);
    }
    // The visitor must accept every class in `held` and return the same type for each, as
    // std::visit demands. NoteOnEvent merely serves as the sample from which that type is worked
    // out.
    template <class Visitor>
    std::invoke_result_t<Visitor, const NoteOnEvent&> Visit(Visitor&& visitor) const {
        return std::visit(visitor, held);
    }

private:
    // A new message class must be added here before a MidiMessage can hold it, and every Visit
    // then has to handle it. Each message takes the room of the largest alternative, while long
    // texts and byte data still live on the heap.
    std::variant<NoteOffEvent, NoteOnEvent, NotePressureEvent, ControllerEvent, ProgramChgEvent, ChannelPressureEvent,
                 PitchBendEvent, SysexEvent, SequenceNumber, TextEvent, CopyrightNotice, TrackName, InstrumentName,
                 Lyric, Marker, CuePoint, ChannelPrefix, EndOfTrackEvent, TempoEvent, SmtpeOffset, TimeSignature,
                 KeySignature, SequencerSpecificEvent>
        held;
};

}  // namespace kb::Smf
