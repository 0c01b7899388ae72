#include "songs/midi/midi_file.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace kb::Smf {
namespace {

constexpr std::uint32_t kDefaultMicrosPerQn = 500'000;
constexpr double kMicrosPerMinute = 60e6;

// Turns ticks into seconds.
class Clock {
public:
    explicit Clock(std::uint16_t ticksPerQn) : ticksPerQn(ticksPerQn) { Add(0, 0, kDefaultMicrosPerQn); }

    // In the order of the ticks.
    void SetTempo(std::int64_t tick, std::uint32_t microsPerQn) { Add(tick, SecondsAt(tick), microsPerQn); }
    double LastBpm() const { return kMicrosPerMinute / stretches.back().microsPerQn; }

    double SecondsAt(std::int64_t tick) const {
        const Stretch& stretch = *std::prev(std::ranges::upper_bound(stretches, tick, {}, &Stretch::tick));
        return stretch.seconds + static_cast<double>(tick - stretch.tick) * stretch.microsPerQn / (1e6 * ticksPerQn);
    }

private:
    struct Stretch {
        std::int64_t tick;
        double seconds;
        std::uint32_t microsPerQn;
    };

    void Add(std::int64_t tick, double seconds, std::uint32_t tempo) { stretches.push_back({tick, seconds, tempo}); }

    std::uint16_t ticksPerQn;
    std::vector<Stretch> stretches;
};

// The notes that wait for their release, chained by channel and key.
class HeldNotes {
public:
    void Press(NoteOnEvent& note, double seconds) {
        presses.push_back({&note, seconds, Newest(note.Channel, note.Key)});
        Newest(note.Channel, note.Key) = presses.size();
    }

    // One release ends every note on its key.
    void Release(Byte channel, Byte key, double seconds) {
        for (std::size_t link = std::exchange(Newest(channel, key), 0); link > 0; link = presses[link - 1].older) {
            presses[link - 1].note->Duration = seconds - presses[link - 1].seconds;
        }
    }

    void Forget() {
        for (const KeyPress& press : presses) Newest(press.note->Channel, press.note->Key) = 0;
        presses.clear();
    }

private:
    struct KeyPress {
        NoteOnEvent* note;
        double seconds;
        std::size_t older;
    };

    std::size_t& Newest(Byte channel, Byte key) { return newest[(channel & 0x0F) << 8 | key]; }

    std::vector<KeyPress> presses;
    std::vector<std::size_t> newest = std::vector<std::size_t>(16 << 8);  // Places in `presses`, from 1; 0 for none.
};

struct TrackSummary {
    std::int64_t endTick = 0;
    int noteOns = 0;
};

TrackSummary TimeNotes(MidiTrack& track, const Clock& clock, HeldNotes& held) {
    std::int64_t tick = 0;
    int noteOns = 0;
    for (MidiMessage& message : track.Messages) {
        if (auto* on = message.As<NoteOnEvent>()) {
            const double seconds = clock.SecondsAt(tick += on->DeltaTime);
            on->atTime = static_cast<float>(seconds);
            on->Sounds() ? held.Press(*on, seconds) : held.Release(on->Channel, on->Key, seconds);
            ++noteOns;
        } else if (auto* off = message.As<NoteOffEvent>()) {
            off->AtTime = clock.SecondsAt(tick += off->DeltaTime);
            held.Release(off->Channel, off->Key, off->AtTime);
        } else {
            tick += message->DeltaTime;
            const auto* tempo = message.As<TempoEvent>();
            if (tempo && tempo->MicrosPerQn == 0) throw std::invalid_argument("A MIDI tempo must not be 0");
        }
    }
    held.Forget();
    return {tick, noteOns};
}

struct Change {
    const TempoEvent* tempo = nullptr;
    const TimeSignature* signature = nullptr;
};

// Of several events of a kind at one tick, the last counts.
std::map<std::int64_t, Change> ChangesIn(const MidiTrack& track) {
    std::map<std::int64_t, Change> changes;
    std::int64_t tick = 0;
    for (const MidiMessage& message : track.Messages) {
        tick += message->DeltaTime;
        if (const auto* tempo = message.As<TempoEvent>()) changes[tick].tempo = tempo;
        if (const auto* signature = message.As<TimeSignature>()) changes[tick].signature = signature;
    }
    return changes;
}

Byte NoteValue(Byte exponent) { return exponent < 8 ? static_cast<Byte>(1 << exponent) : 0; }

}  // namespace

MidiFile::MidiFile(MidiFormat format, std::optional<std::vector<MidiTrack>> givenTracks, std::uint16_t ticksPerQn)
    : format(format), ticksPerQn(ticksPerQn) {
    if (!givenTracks) throw std::invalid_argument("Tracks must not be null");
    if (givenTracks->empty()) throw std::invalid_argument("No tracks provided to Midi File");
    if (ticksPerQn == 0) throw std::invalid_argument("A MIDI file must have at least one tick per quarter note");
    tracks = std::move(*givenTracks);
    Duration = ProcessTempoMap();
}

const MidiTrack* MidiFile::GetTrackByName(std::string_view name) const {
    const auto found = std::ranges::find(tracks, name, &MidiTrack::Name);
    return found == tracks.end() ? nullptr : &*found;
}

double MidiFile::ProcessTempoMap() {
    Clock clock(ticksPerQn);
    for (const auto& [tick, change] : ChangesIn(tracks.front())) {
        if (change.tempo) clock.SetTempo(tick, change.tempo->MicrosPerQn);
        if (!change.signature && tempoTimeSigMap.empty()) continue;
        tempoTimeSigMap.push_back({
            .Time = clock.SecondsAt(tick),
            .BPM = clock.LastBpm(),
            .NewTimeSig = change.signature != nullptr,
            .NewTempo = change.tempo != nullptr,
            .Numerator = change.signature ? change.signature->Numerator : tempoTimeSigMap.back().Numerator,
            .Denominator =
                change.signature ? NoteValue(change.signature->Denominator) : tempoTimeSigMap.back().Denominator,
            .Tick = tick,
        });
    }

    HeldNotes held;
    MidiTrack* busiest = &tracks.front();
    TrackSummary most;
    for (MidiTrack& track : tracks) {
        const TrackSummary summary = TimeNotes(track, clock, held);
        if (summary.noteOns > most.noteOns) busiest = &track;
        most = {std::max(most.endTick, summary.endTick), std::max(most.noteOns, summary.noteOns)};
    }
    busiest->Bpm = static_cast<float>(clock.LastBpm());
    return clock.SecondsAt(most.endTick);
}

}  // namespace kb::Smf
