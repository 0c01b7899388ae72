/*
 * Turns a clip into three tracks, of beats, onsets and tones, in separate passes. A spectrogram
 * with short blocks is reduced to a novelty curve, from which both the onsets and the beats are
 * read: onsets are its clear local peaks, beats an almost evenly spaced chain through it once a
 * period is found. The tones come from a second spectrogram with longer blocks, which tells
 * pitches apart better but places them less exactly in time. Each pass reports progress within its
 * own share of 0 to 1.
 */
#include "engine/sound/audio_features.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>

#include "engine/sound/spectrum.h"

namespace kb {
namespace {

using Series = std::vector<float>;

// One stage's share of the whole progress.
struct Progress {
    const std::function<void(float)>& tell;
    float from, to;

    void operator()(std::size_t done, std::size_t total) const {
        tell(std::lerp(from, to, static_cast<float>(done) / static_cast<float>(total)));
    }
};

// The part of a series within `reach` of a place.
std::span<const float> Around(const Series& series, std::size_t place, std::size_t reach) {
    // Clipped at both ends without going below zero: place 1 and reach 3 in a series of 10 give
    // the 5 values from 0 to 4.
    const std::size_t first = place - std::min(place, reach);
    return std::span(series).subspan(first, std::min(series.size(), place + reach + 1) - first);
}

float Mean(std::span<const float> values) {
    return values.empty() ? 0 : static_cast<float>(std::reduce(values.begin(), values.end(), 0.0) / values.size());
}

// The spectra of a clip's overlapping blocks, as if it were mono and at full scale.
class Spectrogram {
public:
    // The block is a power of two no shorter than asked for, within 64 to 32768 samples. At 44100
    // Hz, 0.02 seconds is 882 samples and becomes 1024, so detail 1 moves on by 512 samples a
    // frame and detail 4 by 64.
    Spectrogram(const AudioClip& clip, float shortestBlockSeconds, int detail)
        : clip(clip),
          block(std::bit_ceil(
              std::clamp<std::size_t>(static_cast<std::size_t>(shortestBlockSeconds * clip.sampleRate), 64, 1 << 15))),
          bins(block.size() / 2),
          hop(block.size() >> detail),
          analyser(block.size(), SpectrumWindow::Hanning) {
        int peak = kQuietestPeak;
        for (const int sample : clip.samples) peak = std::max(peak, std::abs(sample));
        // Dividing by the channels too makes the sum over them in At an average, which stays
        // within -1 to 1.
        gain = 1.0f / static_cast<float>(peak * clip.channels);
    }

    // Rounded down, so a clip shorter than one hop has no frames at all.
    std::size_t FrameCount() const { return clip.FrameCount() / hop; }
    float FrameRate() const { return static_cast<float>(clip.sampleRate) / static_cast<float>(hop); }
    std::size_t FramesInBlock() const { return block.size() / hop; }
    float BinHertz() const { return static_cast<float>(clip.sampleRate) / static_cast<float>(block.size()); }
    std::size_t BinAt(float hertz) const {
        return std::min(bins.size() - 1, static_cast<std::size_t>(hertz / BinHertz()));
    }

    // Of the block that is centred on the frame.
    const Series& At(std::size_t frame) {
        const auto channels = static_cast<std::size_t>(clip.channels);
        const std::size_t length = clip.FrameCount(), half = block.size() / 2;
        for (std::size_t i = 0, place = frame * hop; i < block.size(); ++i, ++place) {
            int sum = 0;
            // Here `place` runs half a block ahead of the clip, so that it can stay unsigned. What
            // lies before the start or past the end is left as silence.
            if (place >= half && place - half < length) {
                for (std::size_t channel = 0; channel < channels; ++channel)
                    sum += clip.samples[(place - half) * channels + channel];
            }
            block[i] = gain * static_cast<float>(sum);
        }
        analyser.Analyse(block, bins);
        return bins;
    }

private:
    static constexpr int kQuietestPeak = 300;  // So that the hiss of a silent recording is not raised to music.

    const AudioClip& clip;
    Series block, bins;
    std::size_t hop;
    SpectrumAnalyser analyser;
    float gain;
};

// How much new sound begins in each frame, summed over bands a third of an octave wide.
struct Novelty {
    float frameRate;
    Series change;  // On a logarithmic scale, where quiet sounds count too.
    Series accent;  // On a scale that favours the loud ones, which carry the beat.

    std::size_t Frames(float seconds) const { return static_cast<std::size_t>(std::ceil(seconds * frameRate)); }
    float Seconds(std::size_t frames) const { return static_cast<float>(frames) / frameRate; }
};

Series BandLevels(const Series& bins, const std::vector<std::size_t>& edges) {
    Series levels(edges.size() - 1);
    for (std::size_t band = 0; band < levels.size(); ++band) {
        const auto first = bins.begin() + edges[band], last = bins.begin() + edges[band + 1];
        // The root of the summed squares, so bins of 0.3 and 0.4 make a level of 0.5.
        levels[band] = std::sqrt(std::inner_product(first, last, first, 0.0f));
    }
    return levels;
}

Novelty MeasureNovelty(const AudioClip& clip, int detail, Progress progress) {
    constexpr float kFaintest = 0.003f;  // Of full scale; below this a level's changes hardly count.
    Spectrogram spectrogram(clip, 0.02f, detail);
    std::vector<std::size_t> edges{0};
    for (float hertz = 40; hertz < 20000; hertz *= std::cbrt(2.0f)) {
        // Low bands can be narrower than a bin, and an edge that falls in the same bin as the last
        // is dropped, so no band is empty. With bins of 43 Hz, 40 Hz gives bin 0 and is skipped,
        // and 50.4 Hz gives the first new edge, 1.
        if (spectrogram.BinAt(hertz) > edges.back()) edges.push_back(spectrogram.BinAt(hertz));
    }

    // A band must outdo its loudest moment from two blocks to half a block ago, which the flutter of noise seldom does.
    const std::size_t lag = spectrogram.FramesInBlock() / 2, frames = spectrogram.FrameCount();
    std::vector<Series> history(4 * lag + 1, Series(edges.size() - 1));
    Novelty novelty{spectrogram.FrameRate(), Series(frames), Series(frames)};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Brings the oldest levels to the front to be overwritten, so that the index in the
        // history is the age in frames. It starts as silence, so a sound at the very beginning
        // counts as new.
        std::rotate(history.begin(), history.end() - 1, history.end());
        history.front() = BandLevels(spectrogram.At(frame), edges);
        for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
            float before = 0;
            for (std::size_t age = lag; age < history.size(); ++age) before = std::max(before, history[age][band]);
            const float now = history.front()[band];
            if (now <= before) continue;
            // A rise from 0.003 to 0.03 adds log(0.033 / 0.006), about 1.7, while the same step
            // from 0.3 to 0.327 adds less than 0.1.
            novelty.change[frame] += std::log((now + kFaintest) / (before + kFaintest));
            novelty.accent[frame] += std::sqrt(now) - std::sqrt(before);
        }
        progress(frame, frames);
    }
    return novelty;
}

std::vector<OnsetFeature> FindOnsets(const Novelty& novelty) {
    constexpr float kLeastChange = 0.8f, kAboveSurroundings = 1.5f;
    const Series& change = novelty.change;
    std::vector<OnsetFeature> onsets;
    for (std::size_t frame = 0; frame < change.size(); ++frame) {
        if (change[frame] < kLeastChange) continue;
        // Compares addresses, not values: max_element gives the first of equal maxima, so a flat
        // top yields one onset, at its start.
        if (&*std::ranges::max_element(Around(change, frame, novelty.Frames(0.04f))) != &change[frame]) continue;
        // Busy surroundings raise the bar. With a change of 3 and a mean of 0.4 the threshold is
        // 1.4 and the excess 1.6, which gives a strength of 1.6 / 1.8, about 0.89.
        const float threshold = kLeastChange + kAboveSurroundings * Mean(Around(change, frame, novelty.Frames(0.15f)));
        const float excess = change[frame] - threshold;
        if (excess > 0) onsets.push_back({novelty.Seconds(frame), excess / (excess + kLeastChange / 4)});
    }
    return onsets;
}

// The accents around their mean, in units of their spread, and blurred so that a slightly late hit still counts.
Series Pulse(const Novelty& novelty) {
    Series pulse(novelty.accent.size());
    const float mean = Mean(novelty.accent);
    for (std::size_t i = 0; i < pulse.size(); ++i)
        pulse[i] = Mean(Around(novelty.accent, i, novelty.Frames(0.012f))) - mean;
    // Starting just above zero keeps the division below finite for a silent clip, whose pulse then
    // stays at zero.
    const double energy = std::inner_product(pulse.begin(), pulse.end(), pulse.begin(), 1e-12);
    // The mean square becomes 1 whatever the clip's loudness, which ChainBeats relies on to weigh
    // pulse against its fixed penalty.
    for (float& value : pulse) value *= static_cast<float>(std::sqrt(pulse.size() / energy));
    return pulse;
}

// The beat's length in frames: the lag at which the pulse best repeats, leaning towards a tempo that one would tap.
std::optional<std::size_t> FindPeriod(const Novelty& novelty, const Series& pulse, Progress progress) {
    constexpr float kSlowest = 55, kFastest = 205, kLikeliest = 120;
    constexpr float kAsGood = 0.9f;
    const std::size_t shortest = novelty.Frames(60 / kFastest);
    // The pulse must hold five periods, since lags up to four periods are compared below. Together
    // with the least lag of 4, this leaves some frames to multiply even at the longest lag, 4 *
    // longest + 2.
    const std::size_t longest = std::min(novelty.Frames(60 / kSlowest), pulse.size() / 5);
    if (shortest < 4 || longest < shortest) return {};

    Series likeness(4 * longest + 3);
    for (std::size_t lag = shortest - 1; lag < likeness.size(); ++lag) {
        // Divided by the number of products, as a longer lag has fewer of them.
        likeness[lag] =
            std::transform_reduce(pulse.begin() + lag, pulse.end(), pulse.begin(), 0.0f) / (pulse.size() - lag);
        progress(lag, likeness.size());
    }
    // A period in whole frames is off by up to half a frame, and four times that is 2. A true
    // period of 50.4 frames is tried as 50, and its fourth repeat at 201.6 is still found around
    // 200.
    const auto near = [&](std::size_t lag) { return std::ranges::max(Around(likeness, lag, 2)); };
    const auto score = [&](std::size_t lag) {
        // The distance from the likeliest tempo in octaves: 60 and 240 beats a minute are both one
        // away, and their score is multiplied by about 0.61.
        const float octaves = std::log2(60 / novelty.Seconds(lag) / kLikeliest);
        return (2 * likeness[lag] + near(2 * lag) + near(4 * lag)) * std::exp(-octaves * octaves / 2);
    };
    std::size_t best = shortest;
    for (std::size_t lag = shortest; lag <= longest; ++lag) best = score(lag) > score(best) ? lag : best;
    // Whatever repeats every beat also repeats every second one.
    return best / 2 >= shortest && near(best / 2) > kAsGood * std::max(likeness[best], near(4 * best)) ? best / 2
                                                                                                       : best;
}

// The chain of frames, about a period apart, that collects the most pulse.
std::vector<std::size_t> ChainBeats(const Series& pulse, std::size_t period, Progress progress) {
    constexpr float kTightness = 400;
    Series penalty(2 * period + 1);
    for (std::size_t gap = period / 2; gap < penalty.size(); ++gap) {
        // No cost at exactly one period, and the same cost for a gap too long or too short by the
        // same ratio. For a period of 50, a gap of 52 costs about 0.6, one of 55 about 3.6 and one
        // of 100 about 192.
        penalty[gap] = kTightness * std::pow(std::log(static_cast<float>(gap) / static_cast<float>(period)), 2.0f);
    }
    std::vector<double> total(pulse.size());
    std::vector<std::size_t> gapBefore(pulse.size());
    for (std::size_t frame = 0; frame < pulse.size(); ++frame) {
        // A chain worth nothing is not continued: the frame then starts a new one, and its
        // gapBefore stays 0 to mark the first beat.
        double best = 0;
        for (std::size_t gap = period / 2; gap < penalty.size() && gap <= frame; ++gap) {
            const double chained = total[frame - gap] - penalty[gap];
            if (chained <= best) continue;
            best = chained;
            gapBefore[frame] = gap;
        }
        // A frame below the mean adds nothing but takes nothing away either, so a chain can cross
        // a quiet passage at the cost of its uneven gaps alone.
        total[frame] = best + std::max(pulse[frame], 0.0f);
        progress(frame, pulse.size());
    }
    // Walks back from the best end. Of equal totals the first is taken, so the chain does not run
    // on into a silent ending. Gaps are at least 2 frames, as the period is at least 4, so the
    // walk ends.
    std::vector<std::size_t> beats{static_cast<std::size_t>(std::ranges::max_element(total) - total.begin())};
    while (gapBefore[beats.back()] > 0) beats.push_back(beats.back() - gapBefore[beats.back()]);
    std::ranges::reverse(beats);
    return beats;
}

std::vector<BeatFeature> FindBeats(const Novelty& novelty, Progress progress) {
    constexpr std::size_t kNeighbours = 4;
    const float halfway = std::midpoint(progress.from, progress.to);
    const Series pulse = Pulse(novelty);
    const std::optional<std::size_t> period = FindPeriod(novelty, pulse, {progress.tell, progress.from, halfway});
    if (!period) return {};
    const std::vector<std::size_t> frames = ChainBeats(pulse, *period, {progress.tell, halfway, progress.to});
    // With two beats or more, the stretch measured for each tempo below is never of zero length.
    if (frames.size() < 2) return {};

    std::vector<BeatFeature> beats;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The tempo is averaged over up to four beats on each side, which evens out the rounding
        // to whole frames. Near the ends there are fewer: the second of ten beats uses beats 0 to
        // 5, and 5 gaps in 2.5 seconds make 120.
        const std::size_t first = i - std::min(i, kNeighbours), last = std::min(i + kNeighbours, frames.size() - 1);
        beats.push_back(
            {novelty.Seconds(frames[i]), 60 * (last - first) / novelty.Seconds(frames[last] - frames[first])});
    }
    return beats;
}

// The energy of the spectrum's peaks from C2 to C7, by pitch class.
std::array<float, 12> PitchClasses(Spectrogram& spectrogram, std::size_t frame) {
    constexpr float kLowestC = 65.406f, kAboveNoise = 4;
    const Series& bins = spectrogram.At(frame);
    std::array<float, 12> energies{};
    // C7 is 32 times the lowest C. The limit of 33 lies about half a semitone above it, and
    // BinAt's own limit keeps `bin + 1` inside the bins.
    const std::size_t last = spectrogram.BinAt(kLowestC * 33);
    for (std::size_t bin = std::max<std::size_t>(1, spectrogram.BinAt(kLowestC)); bin < last; ++bin) {
        const float below = bins[bin - 1], level = bins[bin], above = bins[bin + 1];
        // The uneven comparisons count a peak shared by two equal bins once, at the lower one.
        if (level <= below || level < above || level < kAboveNoise * Mean(Around(bins, bin, 16))) continue;
        // For a sine midway between two bins these are equal and the one below is a fifth of them:
        // 2 * 0.8 / 3.2 is half a bin.
        const float between = 2 * (above - below) / (below + 2 * level + above);  // Exact for a sine in this window.
        const float hertz = (static_cast<float>(bin) + between) * spectrogram.BinHertz();
        // 440 Hz is 33 semitones above the lowest C, and 33 % 12 is 9, an A. A peak just below
        // that C gives -1, which the added 12 turns into 11.
        energies[(std::lround(12 * std::log2(hertz / kLowestC)) % 12 + 12) % 12] += level * level;
    }
    return energies;
}

std::vector<ChromaFeature> FindTones(const AudioClip& clip, int detail, Progress progress) {
    constexpr float kFaintest = 1e-4f, kShortest = 0.1f;
    constexpr float kToBegin = 0.5f, kToGoOn = 0.25f;  // Of the strongest class.
    Spectrogram spectrogram(clip, 0.15f, detail);
    const std::size_t frames = spectrogram.FrameCount();
    std::vector<ChromaFeature> tones;
    std::array<std::optional<float>, 12> since;
    // One frame more than there are, with no energy, ends the tones that still sound at the clip's
    // end.
    for (std::size_t frame = 0; frame <= frames; ++frame) {
        const float now = static_cast<float>(frame) / spectrogram.FrameRate();
        const auto energies = frame < frames ? PitchClasses(spectrogram, frame) : std::array<float, 12>{};
        const float strongest = std::ranges::max(energies);
        for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
            std::optional<float>& start = since[pitchClass];
            // The lower bar for a tone already begun keeps it from breaking up as it wavers. With
            // a strongest class of 1, it begins above 0.5 and lasts until it falls to 0.25.
            if (energies[pitchClass] > std::max(kFaintest, strongest * (start ? kToGoOn : kToBegin))) {
                start = start.value_or(now);
            } else if (start) {
                if (now - *start >= kShortest) tones.push_back({*start, now - *start, pitchClass});
                start.reset();
            }
        }
        progress(frame + 1, frames + 1);
    }
    // Tones are added as they end, so a long one comes after shorter ones that began later.
    std::ranges::stable_sort(tones, {}, &ChromaFeature::time);
    return tones;
}

}  // namespace

std::vector<FeatureTrack> ExtractFeatures(const AudioClip& clip, int detail,
                                          const std::function<void(float)>& onProgress) {
    // Both spectrograms shift their block size by this to get the hop, and the novelty needs at
    // least 1.
    detail = std::clamp(detail, 1, 4);
    const Novelty novelty = MeasureNovelty(clip, detail, {onProgress, 0, 0.5f});
    const std::vector<OnsetFeature> onsets = FindOnsets(novelty);
    // Steady noise has a best period too, but nobody would tap along to it.
    const auto beats = onsets.size() > 2 ? FindBeats(novelty, {onProgress, 0.5f, 0.6f}) : std::vector<BeatFeature>();
    return {{"Beats", beats}, {"Onsets", onsets}, {"Chroma", FindTones(clip, detail, {onProgress, 0.6f, 1})}};
}

}  // namespace kb
