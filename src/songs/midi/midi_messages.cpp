/*
 * Gives the message classes their one-line readable texts and holds the one setter that refuses to
 * work. Byte fields are printed by fmt as numbers, not as characters, and every field appears as
 * it is stored, with no conversion. Sysex and sequencer data show only their size, and the seven
 * text events share one body that looks up its label by meta type.
 */
#include "songs/midi/midi_messages.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace kb::Smf {

using fmt::format;
using std::string;

string NoteOffEvent::PrettyString() const { return format("NoteOff: {} {} {}", Channel, Key, Velocity); }
string NoteOnEvent::PrettyString() const { return format("NoteOn: {} {} {}", Channel, Key, Velocity); }
string NotePressureEvent::PrettyString() const { return format("NotePressure: {} {} {}", Channel, Key, Pressure); }
string ControllerEvent::PrettyString() const { return format("Controller: {} {} {}", Channel, Controller, Value); }
string ProgramChgEvent::PrettyString() const { return format("ProgramChg: {} {}", Channel, Program); }
string ChannelPressureEvent::PrettyString() const { return format("ChannelPressure: {} {}", Channel, Pressure); }
string PitchBendEvent::PrettyString() const { return format("PitchBend: {} {}", Channel, Bend); }
string SysexEvent::PrettyString() const { return format("Sysex: {} bytes", Data.size()); }
string SequenceNumber::PrettyString() const { return format("SequenceNumber: {}", Number); }
string ChannelPrefix::PrettyString() const { return format("ChannelPrefix: {}", Channel); }
string EndOfTrackEvent::PrettyString() const { return "EndOfTrack"; }
string TempoEvent::PrettyString() const { return format("TempoEvent: {}", MicrosPerQn); }
string KeySignature::PrettyString() const { return format("KeySignature: {} sharps, {} tonality", Sharps, Tonality); }
string SequencerSpecificEvent::PrettyString() const { return format("SequencerSpecificEvent: {} bytes", Data.size()); }

string SmtpeOffset::PrettyString() const {
    return format("SmtpeOffset: {}:{}:{}::{}.{}", Hours, Minutes, Seconds, Frames, FrameHundredths);
}

// The denominator appears as the stored exponent: 6/8 is held as 6 and 3 and prints as "6/3".
string TimeSignature::PrettyString() const {
    return format("TimeSignature: {}/{} @ {}, {}", Numerator, Denominator, ClocksPerTick, ThirtySecondNotesPer24Clocks);
}

// The labels must stand in the order of MetaEventType, beginning at TextEvent.
string MetaTextEvent::PrettyString() const {
    static constexpr std::array names{"TextEvent", "CopyrightNotice", "TrackName", "InstrumentName",
                                      "Lyric",     "Marker",          "CuePoint"};
    // A Lyric has type 5, and 5 - 1 picks names[4]. A type outside 1 to 7 would make at() throw
    // std::out_of_range.
    return format("{}: {}", names.at(static_cast<Byte>(MetaType()) - static_cast<Byte>(MetaEventType::TextEvent)),
                  Text);
}

void MetaEvent::SetMetaType(MetaEventType) {
    throw std::logic_error("Changing the type of a meta event is not implemented");
}

}  // namespace kb::Smf
